/*
 * Gives the pixel tests a window of 270 x 480 with the drawing services built on it, and a Frame
 * type for looking at the result. A test draws through the services, calls Read and then asks the
 * Frame for single colours or for counts of changed pixels. The services hold references to one
 * another, so they are built from the window upwards and released the other way round.
 */
#pragma once
// An offscreen window with the drawing services, shared by the pixel tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/FrameReader.h"
#include "Engine/Render/GpuCache.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/ShaderLibrary.h"
#include "Engine/Render/TextRasterizer.h"
#include "Engine/Render/UiPainter.h"
#include "Engine/Render/Window.h"

namespace engine::testing {

/// RGBA pixels read back from a frame, addressed with the origin at the bottom-left.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  Color At(int x, int y) const {
    // The stored rows start at the top, so y is flipped: with 480 rows, y = 0 reads row 479 and y
    // = 479 reads row 0. x and y must lie inside the frame, as nothing here checks them.
    const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  /// Pixels inside [x0, x1) x [y0, y1) that differ from `background` by more than `tolerance`.
  int CountDiffering(int x0, int y0, int x1, int y1, const Color& background, float tolerance = 0.1f) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Color c = At(x, y);
        // The three channel differences are added up, unlike in Near, which limits each channel by
        // itself.
        if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > tolerance)
          ++count;
      }
    }
    return count;
  }
};

// The default tolerance is about 20 of 255 steps per channel. Alpha is ignored.
inline bool Near(const Color& a, const Color& b, float tolerance = 0.08f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr int Width = 270;
  static constexpr int Height = 480;
  void SetUp() override {
    window = Window::Open({.title = "test", .width = Width, .height = Height, .offscreen = true, .vsync = false});
    shaders = std::make_unique<ShaderLibrary>();
    cache = std::make_unique<GpuCache>();
    fonts = std::make_unique<FontLibrary>();
    text = std::make_unique<TextRasterizer>(*fonts);
    painter = std::make_unique<UiPainter>(*shaders, *cache, *text);
    meshes = std::make_unique<MeshPass>(*shaders, *cache);
  }
  void TearDown() override {
    // Users go before what they use: the pass and the painter before the cache and shaders, and
    // the window last because it carries the GL context.
    meshes.reset();
    painter.reset();
    text.reset();
    fonts.reset();
    cache.reset();
    shaders.reset();
    window.reset();
  }
  Frame Read() const { return {Width, Height, FrameReader::ReadPixels(Width, Height)}; }

  std::unique_ptr<Window> window;
  std::unique_ptr<ShaderLibrary> shaders;
  std::unique_ptr<GpuCache> cache;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<TextRasterizer> text;
  std::unique_ptr<UiPainter> painter;
  std::unique_ptr<MeshPass> meshes;
};

}  // namespace engine::testing
