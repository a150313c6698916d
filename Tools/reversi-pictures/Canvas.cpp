/*
 * Paints shapes and lettering into a buffer of float pixels and turns it into bytes at the end. A
 * shape visits the whole canvas, measures how far each pixel centre lies from its edge, turns that
 * distance into coverage and passes it to Blend, which composites it over what is already there.
 * Call order is therefore layer order: later calls cover earlier ones. Text works from a
 * rasterized alpha mask instead, from which it derives a rim and a blurred shadow, and lays these
 * down through Mask, which also ends in Blend.
 */
#include "Tools/reversi-pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace reversipictures {

namespace {

// With an edge of 1, a distance of -0.5 gives full coverage, 0 gives half and 0.5 gives none. The
// floor on `edge` keeps the division finite.
float Smooth(float edge, float distance) {
  // Coverage of a pixel whose centre lies `distance` inside (negative) or outside the edge.
  return std::clamp(0.5f - distance / std::max(edge, 1e-3f), 0.0f, 1.0f);
}

// Signed distance to the outline: negative inside, zero on the edge, positive outside. Taking
// absolute offsets from the centre folds the four corners into one. The radius must not exceed
// half the shorter side, or the inner rectangle measured against here turns inside out. For a 100
// x 40 box at the origin with radius 10, the point (105, 20) gives qx = 15 and qy = -10, so the
// result is 15 - 10 = 5.
float RoundedDistance(float px, float py, float left, float top, float width, float height, float radius) {
  const float cx = left + width / 2, cy = top + height / 2;
  const float qx = std::abs(px - cx) - (width / 2 - radius);
  const float qy = std::abs(py - cy) - (height / 2 - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  // Within the inner rectangle `outside` is 0, and the larger of the two negative offsets picks
  // the nearer side. The centre of that same box gives -10 - 10 = -20.
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), Color::Clear()) {}

// Source-over compositing for straight alpha. Pixels off the canvas are dropped here, so Mask can
// place lettering partly outside without clipping it first.
void Canvas::Blend(int x, int y, const Color& color, float coverage) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Color& under = _pixels[static_cast<std::size_t>(y * _width + x)];
  const float out = a + under.a * (1 - a);
  if (out <= 0) return;
  // The stored colour is not premultiplied, so both colours are weighted by their alpha and the
  // sum is divided by the new alpha. Over a pixel with alpha 0 this gives back `color` unchanged;
  // without the division soft edges would darken.
  under.r = (color.r * a + under.r * under.a * (1 - a)) / out;
  under.g = (color.g * a + under.g * under.a * (1 - a)) / out;
  under.b = (color.b * a + under.b * under.a * (1 - a)) / out;
  under.a = out;
}

void Canvas::RoundedRect(float left, float top, float width, float height, float radius, Color topColor,
                         Color bottomColor) {
  for (int y = 0; y < _height; ++y) {
    // The gradient is sampled at the row's centre and clamped, so edge pixels just beyond the
    // rectangle keep the end colours.
    const Color color =
        Mix(topColor, bottomColor, std::clamp((static_cast<float>(y) + 0.5f - top) / height, 0.0f, 1.0f));
    for (int x = 0; x < _width; ++x) {
      const float d =
          RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left, top, width, height, radius);
      // Coverage already reaches 0 at a distance of 0.5, so this test only saves work.
      if (d < 1) Blend(x, y, color, Smooth(1, d));
    }
  }
}

void Canvas::RoundedRing(float left, float top, float width, float height, float radius, float thickness, Color color) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const float d =
          RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left, top, width, height, radius);
      // Measures from the ring's middle line, which runs half the thickness inside the edge. With
      // thickness 4, d = 0 and d = -4 both give 0, the ring's two borders, and d = -2 gives -2,
      // its middle.
      const float ring = std::abs(d + thickness / 2) - thickness / 2;
      if (ring < 1) Blend(x, y, color, Smooth(1, ring));
    }
  }
}

void Canvas::RoundedShadow(float left, float top, float width, float height, float radius, float offset, float blur,
                           Color color) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      // Subtracting `offset` from the sampled row moves the shape down.
      const float d = RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f - offset, left, top,
                                      width, height, radius);
      // The ramp is centred on the edge: full coverage `blur` pixels inside, half on the edge,
      // none `blur` pixels outside.
      if (d < blur) Blend(x, y, color, std::clamp(0.5f - d / (2 * blur), 0.0f, 1.0f));
    }
  }
}

void Canvas::Circle(float centreX, float centreY, float radius, Color color) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - centreX, static_cast<float>(y) + 0.5f - centreY) - radius;
      if (d < 1) Blend(x, y, color, Smooth(1, d));
    }
  }
}

// Layers a drop shadow, a full-size disk that stays visible as the rim, and a face of 86% of the
// radius. The gloss peaks up and left of the centre and fades to nothing one radius away from that
// peak.
void Canvas::DiskFace(float centreX, float centreY, float radius, bool dark) {
  Circle(centreX, centreY + radius * 0.12f, radius, Color::Hex(0x1F2A44, 0.3f));
  Circle(centreX, centreY, radius, dark ? Color::Hex(0x10151F) : Color::Hex(0xCFC6B4));
  const Color face = dark ? Color::Hex(0x2E3850) : Color::Hex(0xFFFDF8);
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centreX, dy = static_cast<float>(y) + 0.5f - centreY;
      const float d = std::hypot(dx, dy) - radius * 0.86f;
      if (d >= 1) continue;
      // A soft gloss towards the top-left.
      const float gloss = std::clamp(1.0f - std::hypot(dx + radius * 0.3f, dy + radius * 0.35f) / radius, 0.0f, 1.0f);
      Blend(x, y, Mix(face, Color::White(), gloss * (dark ? 0.35f : 0.6f)), Smooth(1, d));
    }
  }
}

void Canvas::Sparkle(float centreX, float centreY, float size, Color color) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const float dx = std::abs(static_cast<float>(x) + 0.5f - centreX) / size;
      const float dy = std::abs(static_cast<float>(y) + 0.5f - centreY) / size;
      // A star of two thin diamonds.
      const float star = std::min(dx + dy * 4, dx * 4 + dy);
      // `star` is in units of `size`, so multiplying by `size` turns the ramp back into pixels. At
      // size 20, a star value of 0.9 is fully covered, 0.95 half and 1 not at all.
      if (star < 1.1f) Blend(x, y, color, std::clamp((1.0f - star) * size * 0.5f, 0.0f, 1.0f));
    }
  }
}

void Canvas::Mask(const std::vector<float>& alpha, int maskWidth, int maskHeight, int left, int top,
                  const Color& topColor, const Color& bottomColor) {
  for (int y = 0; y < maskHeight; ++y) {
    // A mask of one row takes the top colour, which avoids dividing by zero.
    const Color color = Mix(topColor, bottomColor, maskHeight > 1 ? static_cast<float>(y) / (maskHeight - 1) : 0.0f);
    for (int x = 0; x < maskWidth; ++x) {
      const float a = alpha[static_cast<std::size_t>(y * maskWidth + x)];
      if (a > 0) Blend(left + x, top + y, color, a);
    }
  }
}

float Canvas::Text(engine::TextRasterizer& fonts, const std::string& text, float centreX, float centreY, float maxWidth,
                   const Lettering& style) {
  engine::TextStyle textStyle;
  textStyle.bold = true;
  textStyle.alignment = engine::TextAnchor::MiddleCenter;
  textStyle.pixelSize = style.pixelSize;
  engine::TextImage image = fonts.Render(text, textStyle);
  const float rim = style.outline;
  // Only the font shrinks, not the rim or the shadow. The loop stops once the size is 12 or less,
  // so a long text can still come out wider than `maxWidth`.
  while (textStyle.pixelSize > 12 && static_cast<float>(image.width) + 2 * rim > maxWidth) {
    textStyle.pixelSize -= 2;
    image = fonts.Render(text, textStyle);
  }
  if (image.width == 0) return 0;
  // The letters' coverage with room for the rim and the shadow around them.
  const int pad = static_cast<int>(std::ceil(rim + style.shadow * 1.5f)) + 2;
  // A rim of 6 and a shadow of 5 give a pad of 16, so the mask grows by 32 in both directions.
  const int w = image.width + 2 * pad, h = image.height + 2 * pad;
  std::vector<float> letters(static_cast<std::size_t>(w * h), 0.0f);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Only the alpha byte of the rendered text is used; its colours come from the style.
      letters[static_cast<std::size_t>((y + pad) * w + x + pad)] =
          image.rgba[static_cast<std::size_t>((y * image.width + x) * 4 + 3)] / 255.0f;
    }
  }
  std::vector<float> rimmed = letters;
  // Grows the letters by taking the strongest nearby coverage, weighted by distance. With a rim of
  // 4, reach is full up to 3.5 pixels, half at 4 and gone at 4.5. It reads `letters` and writes
  // `rimmed`, so the growth doesn't feed on itself.
  if (rim > 0) {
    const int r = static_cast<int>(std::ceil(rim));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float best = 0;
        for (int dy = -r; dy <= r; ++dy) {
          for (int dx = -r; dx <= r; ++dx) {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            const float reach =
                std::clamp(rim + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
            best = std::max(best, letters[static_cast<std::size_t>(sy * w + sx)] * reach);
          }
        }
        rimmed[static_cast<std::size_t>(y * w + x)] = best;
      }
    }
  }
  const int left = static_cast<int>(std::lround(centreX - static_cast<float>(w) / 2));
  const int top = static_cast<int>(std::lround(centreY - static_cast<float>(h) / 2));
  if (style.shadow > 0) {
    // A box blur of the rimmed letters, laid down and to the right.
    std::vector<float> soft(rimmed.size(), 0.0f);
    const int r = std::max(1, static_cast<int>(style.shadow / 2));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        int n = 0;
        for (int dy = -r; dy <= r; ++dy) {
          for (int dx = -r; dx <= r; ++dx) {
            const int sx = x + dx, sy = y + dy;
            // Cells beyond the mask count as empty, so the shadow thins out towards the border. A
            // shadow of 5 gives r = 2 and averages 25 cells.
            ++n;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) sum += rimmed[static_cast<std::size_t>(sy * w + sx)];
          }
        }
        soft[static_cast<std::size_t>(y * w + x)] = sum / static_cast<float>(n);
      }
    }
    const int offset = static_cast<int>(std::lround(style.shadow));
    // Only the row is offset, so the shadow falls straight down. It goes first, then the rim, then
    // the letters, since each must cover the one before.
    Mask(soft, w, h, left, top + offset, style.shadowColor, style.shadowColor);
  }
  if (rim > 0) Mask(rimmed, w, h, left, top, style.outlineColor, style.outlineColor);
  // The gradient spans the padded mask, so the letters show its inner part and not quite the two
  // end colours.
  Mask(letters, w, h, left, top, style.top, style.bottom);
  // Counts the rim but not the padding or the shadow.
  return static_cast<float>(image.width) + 2 * rim;
}

std::vector<std::uint8_t> Canvas::Pixels() const {
  std::vector<std::uint8_t> out(_pixels.size() * 4);
  // Clamping comes before the conversion so that a value outside 0 to 1 can't wrap round; 0.5
  // becomes 128.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (std::size_t i = 0; i < _pixels.size(); ++i) {
    out[i * 4] = byte(_pixels[i].r);
    out[i * 4 + 1] = byte(_pixels[i].g);
    out[i * 4 + 2] = byte(_pixels[i].b);
    out[i * 4 + 3] = byte(_pixels[i].a);
  }
  return out;
}

}  // namespace reversipictures
