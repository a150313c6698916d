#pragma once
/// Reads the picture of a promoted app from the bytes of a reply (PNG, JPEG, ...).
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace fennick {

/// Largest side of a picture accepted, in pixels.
inline constexpr int MaxPictureSide = 4096;

/// The picture, or nullptr with the reason in `error` (not a picture, or larger than
/// MaxPictureSide on a side). Safe on any thread.
std::shared_ptr<engine::Texture> DecodePicture(std::string_view bytes, std::string& error);

}  // namespace fennick
