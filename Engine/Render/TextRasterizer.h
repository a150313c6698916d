#pragma once
/// Turns a string into a white, alpha-covered picture of its lines (tinted when drawn).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/FontLibrary.h"
#include "Engine/Render/TextLayout.h"

namespace engine {

/// What to draw and how.
struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  /// Lines break to fit this width; 0 or less: only at newlines.
  int wrapWidth = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Distance between baselines as a multiple of the font's own.
  float lineSpacing = 1.0f;
};

/// The rasterised lines: width is the widest line, each line placed by the alignment.
struct TextImage {
  int width = 0;
  int height = 0;
  int lineCount = 0;
  /// White RGBA, first row at the top; alpha holds the glyph coverage.
  std::vector<std::uint8_t> rgba;
};

/// Rasterises text with the fonts of a FontLibrary.
class TextRasterizer {
 public:
  explicit TextRasterizer(FontLibrary& fonts) : _fonts(fonts) {}
  TextImage Render(std::string_view utf8, const TextStyle& style);
  /// The size Render would produce, without drawing.
  std::pair<int, int> Measure(std::string_view utf8, const TextStyle& style);

 private:
  std::vector<std::string> Lines(std::string_view utf8, const TextStyle& style);
  FontLibrary& _fonts;
};

}  // namespace engine
