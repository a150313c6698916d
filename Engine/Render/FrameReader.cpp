/*
 * Copies the bound framebuffer into memory as RGBA bytes, turns the rows over so the top one comes
 * first, and can hand the result on to be written as a PNG.
 */
#include "Engine/Render/FrameReader.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "Engine/Render/Texture.h"

namespace engine {

std::vector<std::uint8_t> FrameReader::ReadPixels(int width, int height, bool keepAlpha) {
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's first row is the bottom one.
  const size_t row = static_cast<size_t>(width) * 4;
  // Stopping at half the height swaps each pair of rows once; going on would undo the flip. With 5
  // rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height - 1 - y)));
  }
  // A screenshot is opaque whatever the framebuffer's alpha holds.
  if (!keepAlpha) {
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  }
  return pixels;
}

bool FrameReader::SavePng(const std::string& path, int width, int height) {
  return WritePng(path, width, height, ReadPixels(width, height));
}

}  // namespace engine
