/*
 * Keeps pictures as RGBA bytes and converts them to and from float colours and picture files.
 * LoadPng and Solid both end in the constructor, which throws unless the buffer matches the size;
 * the index arithmetic in SetPixel and GetPixel rests on that match. SetPixel also moves the
 * version, the signal for a new upload.
 */
#include "Engine/Render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Clamping comes first so values outside 0 to 1 cannot wrap around in a byte; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
  // The factors are widened before multiplying, so the product is not computed in int, where a
  // huge size would overflow.
  if (_pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    throw std::invalid_argument("texture needs width x height RGBA pixels");
  }
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, so the copy below can ignore
  // channels.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    if (error != nullptr) *error = "cannot read picture " + path + ": " + stbi_failure_reason();
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  auto texture = std::make_shared<Texture>(w, h, std::move(pixels));
  texture->SetName(path);
  return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& color) {
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = ToByte(color.r);
    pixels[i + 1] = ToByte(color.g);
    pixels[i + 2] = ToByte(color.b);
    pixels[i + 3] = ToByte(color.a);
  }
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("pixel outside the texture");
  // In a texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
  _pixels[i] = ToByte(color.r);
  _pixels[i + 1] = ToByte(color.g);
  _pixels[i + 2] = ToByte(color.b);
  _pixels[i + 3] = ToByte(color.a);
  ++_version;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("pixel outside the texture");
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
  // Bytes hold 256 steps, so a channel set to 0.5 reads back as 128 / 255, about 0.502.
  auto channel = [&](size_t c) { return static_cast<float>(_pixels[i + c]) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // A buffer longer than the picture is accepted; the excess is not written.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return false;
  }
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
