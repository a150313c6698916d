#pragma once
/// A picture in memory (RGBA, 8 bits a channel, first row at the top) that materials and
/// images draw; the renderer uploads it when first drawn and again when Version() moves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// How a texture is sampled between pixels.
enum class TextureFilter : std::int32_t { Linear = 0, Nearest = 1 };

/// RGBA pixels plus sampling settings.
class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> rgba);
  /// Reads a PNG (or any format stb_image knows); nullptr, with the reason in `error`, when the
  /// file is missing or not a picture.
  static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string* error = nullptr);
  /// A texture of one colour.
  static std::shared_ptr<Texture> Solid(int width, int height, const Color& color);

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  /// Writable pixels; the next draw uploads them again.
  std::vector<std::uint8_t>& MutablePixels() {
    ++_version;
    return _pixels;
  }
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  std::uint64_t Version() const { return _version; }
  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter) {
    _filter = filter;
    ++_version;
  }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  int _width;
  int _height;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 1;
  TextureFilter _filter = TextureFilter::Linear;
  std::string _name;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Writes RGBA pixels (first row at the top) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
