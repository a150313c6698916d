#pragma once
/// Reads back what the GPU drew, for screenshots and pixel tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The pixels of the current framebuffer.
class FrameReader {
 public:
  /// RGBA rows of the bound framebuffer, first row at the top (as a PNG stores them), opaque
  /// unless `keepAlpha` (a picture drawn on a transparent background).
  static std::vector<std::uint8_t> ReadPixels(int width, int height, bool keepAlpha = false);
  /// Reads the framebuffer and writes it as a PNG; false when the file cannot be written.
  static bool SavePng(const std::string& path, int width, int height);
};

}  // namespace engine
