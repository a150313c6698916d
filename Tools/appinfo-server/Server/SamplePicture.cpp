// The sample promotion's picture, drawn pixel by pixel: a Reversi board under a sunny sky.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Tools/appinfo-server/Server/AppInfoServer.h"

namespace appinfo {
namespace {

// Channels run from 0 to 1 and stay fractional through every blend, so rounding to bytes happens
// once, in Png.
struct Rgb {
  float r, g, b;
};

// Each byte is shifted down, masked and divided by 255: 0xFFC857 gives r = 255/255 = 1, g =
// 200/255 = 0.78 and b = 87/255 = 0.34.
constexpr Rgb Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// An opaque picture whose pixels start black. Later paint covers earlier paint, so shapes have to
// be painted from back to front.
class Canvas {
 public:
  Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

  /// Blends `colour` into the pixels covered by `coverage(x, y)` (0..1).
  template <class Coverage>
  void Paint(Rgb colour, Coverage coverage) {
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) {
        // Coverage is asked at the pixel's centre, hence the half-pixel offsets. Clamping lets
        // shapes return plain distances in pixels, which may be far above 1 or below 0.
        const float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
        if (a <= 0) continue;
        Rgb& p = _pixels[static_cast<std::size_t>(y) * _width + x];
        p = {p.r + (colour.r - p.r) * a, p.g + (colour.g - p.g) * a, p.b + (colour.b - p.b) * a};
      }
    }
  }
  void Disc(float cx, float cy, float radius, Rgb colour) {
    // The distance inside the rim plus a half gives a one-pixel soft edge: half a pixel inside is
    // 1, on the rim 0.5, half a pixel outside 0.
    Paint(colour, [&](float x, float y) { return radius - std::hypot(x - cx, y - cy) + 0.5f; });
  }
  void Box(float x0, float y0, float x1, float y1, float radius, Rgb colour) {
    Paint(colour, [&](float x, float y) {
      // Distances are measured from the rectangle drawn in by the radius on each side. They are
      // zero within it, and beyond a corner both count, which makes the corner round.
      const float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
      const float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
      return radius - std::hypot(dx, dy) + 0.5f;
    });
  }
  std::string Png() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(_pixels.size() * 3);
    for (const Rgb& p : _pixels) {
      for (float c : {p.r, p.g, p.b})
        rgb.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)));
    }
    std::string png;
    // The encoder hands its output to this callback, which appends to the string passed as
    // context. The lambda captures nothing because the library takes a plain function pointer.
    // Rows are packed, so the stride is width * 3.
    stbi_write_png_to_func([](void* context, void* data,
                              int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &png, _width, _height, 3, rgb.data(), _width * 3);
    return png;
  }
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  int _width;
  int _height;
  std::vector<Rgb> _pixels;
};

}  // namespace

std::string SamplePicturePng(int width, int height) {
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The sky fades from pale at the top to the game's sky blue.
  const Rgb top = Hex(0xCFEFFC), bottom = Hex(0x8FD3F4);
  c.Paint(top, [](float, float) { return 1.0f; });
  // The coverage is the height fraction itself: a pixel halfway down gets an even mix of both
  // colours.
  c.Paint(bottom, [&](float, float y) { return y / h; });
  c.Disc(w * 0.86f, h * 0.2f, h * 0.11f, Hex(0xFFC857));
  // The hills are discs centred below the picture, so just their tops show: 1.25 - 0.7 and 1.3 -
  // 0.75 both put the crest at 0.55 of the height.
  c.Disc(w * 0.2f, h * 1.25f, h * 0.7f, Hex(0x8FD19E));
  c.Disc(w * 0.85f, h * 1.3f, h * 0.75f, Hex(0x5CC3A0));

  // The board: eight by eight green squares on a dark frame, with a few discs.
  const float side = h * 0.74f, x0 = (w - side) / 2, y0 = h * 0.13f, cell = side / 8;
  c.Box(x0 - 10, y0 - 10, x0 + side + 10, y0 + side + 10, 18, Hex(0x1F2A44));
  c.Box(x0, y0, x0 + side, y0 + side, 6, Hex(0x2E9E6B));
  for (int i = 1; i < 8; ++i) {
    const float t = static_cast<float>(i) * cell;
    c.Box(x0 + t - 1, y0, x0 + t + 1, y0 + side, 0, Hex(0x22784F));
    c.Box(x0, y0 + t - 1, x0 + side, y0 + t + 1, 0, Hex(0x22784F));
  }
  // Each entry is column, row, and 1 for a light disc or 0 for a dark one.
  const int discs[][3] = {{3, 3, 1}, {4, 4, 1}, {3, 4, 0}, {4, 3, 0}, {2, 3, 0}, {5, 4, 1}, {2, 2, 1}, {5, 5, 0}};
  for (const auto& [col, row, white] : discs) {
    const float cx = x0 + (col + 0.5f) * cell, cy = y0 + (row + 0.5f) * cell;
    // The shadow goes first, two pixels right and three down, so the disc covers most of it.
    c.Disc(cx + 2, cy + 3, cell * 0.4f, Hex(0x1A5C3D));
    c.Disc(cx, cy, cell * 0.4f, white ? Hex(0xFFF6E6) : Hex(0x1F2A44));
  }
  // Two clouds.
  c.Box(w * 0.05f, h * 0.12f, w * 0.21f, h * 0.21f, h * 0.045f, Hex(0xFFFFFF));
  c.Box(w * 0.09f, h * 0.07f, w * 0.17f, h * 0.16f, h * 0.045f, Hex(0xFFFFFF));
  c.Box(w * 0.76f, h * 0.5f, w * 0.93f, h * 0.58f, h * 0.04f, Hex(0xFFFFFF));
  return c.Png();
}

}  // namespace appinfo
