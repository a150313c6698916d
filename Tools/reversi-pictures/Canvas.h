#pragma once
// A small painter for the Reversi pictures: straight-alpha RGBA in floats, shapes drawn with
// smooth edges from their distance fields, lettering from the game's own font with an outline
// and a soft shadow.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/TextRasterizer.h"

namespace reversipictures {

using engine::Color;

/// How a piece of lettering looks.
struct Lettering {
  int pixelSize = 60;
  Color top = Color::White();
  Color bottom = Color::White();
  /// A rim around the letters; 0 draws none.
  float outline = 0;
  Color outlineColor = Color::Black();
  /// A soft shadow this far below; 0 draws none.
  float shadow = 0;
  Color shadowColor = Color::Hex(0x1F2A44, 0.35f);
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  /// A rounded rectangle (left, top, width, height in pixels, y down) filled with a vertical
  /// gradient.
  void RoundedRect(float left, float top, float width, float height, float radius, Color topColor, Color bottomColor);
  /// Its ring of `thickness` pixels just inside the edge.
  void RoundedRing(float left, float top, float width, float height, float radius, float thickness, Color color);
  /// A soft shadow of the rounded rectangle, `offset` pixels down, blurred over `blur` pixels.
  void RoundedShadow(float left, float top, float width, float height, float radius, float offset, float blur,
                     Color color);
  /// A disk face seen from above, dark or light, with its rim and a gloss.
  void DiskFace(float centreX, float centreY, float radius, bool dark);
  void Circle(float centreX, float centreY, float radius, Color color);
  /// A four-pointed sparkle.
  void Sparkle(float centreX, float centreY, float size, Color color);

  /// Draws `text` centred on (centreX, centreY) at the largest size up to the lettering's that
  /// fits `maxWidth`; returns the width it took.
  float Text(engine::TextRasterizer& fonts, const std::string& text, float centreX, float centreY, float maxWidth,
             const Lettering& style);

  /// 8-bit RGBA, first row at the top.
  std::vector<std::uint8_t> Pixels() const;

 private:
  /// Lays `color` over pixel (x, y) with `coverage`.
  void Blend(int x, int y, const Color& color, float coverage);
  void Mask(const std::vector<float>& alpha, int maskWidth, int maskHeight, int left, int top, const Color& topColor,
            const Color& bottomColor);

  int _width;
  int _height;
  std::vector<Color> _pixels;
};

}  // namespace reversipictures
