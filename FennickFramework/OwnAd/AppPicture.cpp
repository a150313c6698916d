/*
 * Turns the bytes of a downloaded reply into a texture. The header is probed first, the size it
 * claims is checked against MaxPictureSide, and only then are the pixels decoded, so a refused
 * picture costs no pixel memory.
 */
#include "FennickFramework/OwnAd/AppPicture.h"

#include <stb_image.h>

#include <cstring>
#include <vector>

#include "Engine/Render/Texture.h"

namespace fennick {

std::shared_ptr<engine::Texture> DecodePicture(std::string_view bytes, std::string& error) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (bytes.empty() || stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    error = "the reply is not a picture";
    return nullptr;
  }
  // Checked before decoding: a small file can claim a huge picture.
  if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide) {
    error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
            std::to_string(MaxPictureSide) + " on a side";
    return nullptr;
  }
  // The last argument asks for four channels whatever the file holds, so the copy below can count
  // on width * height * 4 bytes: 20000 for a 100 x 50 picture.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    error = std::string("the picture cannot be read: ") + stbi_failure_reason();
    return nullptr;
  }
  // The decoder's buffer is copied before it is freed, because the texture outlives it.
  std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return std::make_shared<engine::Texture>(width, height, std::move(rgba));
}

}  // namespace fennick
