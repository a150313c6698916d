/*
 * Breaks text into lines, has SDL_ttf draw them one at a time and merges their coverage into the
 * alpha channel of a single white picture. Render works in two passes: the first draws the lines
 * and settles the picture's size, the second copies them into place, since the buffer and the
 * alignment depend on all the lines. Measure takes the same path, so both report the same size.
 */
#include "Engine/Render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

std::vector<std::string> TextRasterizer::Lines(std::string_view utf8, const TextStyle& style) {
  return TextLayout::BreakLines(
      utf8, style.wrapWidth, [&](std::string_view s) { return _fonts.MeasureWidth(s, style.pixelSize, style.bold); });
}

std::pair<int, int> TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
  // The height depends on the glyphs drawn (see Render), so measuring is rendering.
  const TextImage image = Render(utf8, style);
  return {image.width, image.height};
}

TextImage TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
  TextImage image;
  const auto lines = Lines(utf8, style);
  TTF_Font* font = _fonts.Get(style.pixelSize, style.bold);
  // With a font skip of 40 and a spacing of 1.2, line tops lie 48 pixels apart.
  const int skip = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing));
  std::vector<int> widths;
  for (const auto& line : lines) {
    widths.push_back(_fonts.MeasureWidth(line, style.pixelSize, style.bold));
    image.width = std::max(image.width, widths.back());
  }
  image.lineCount = static_cast<int>(lines.size());
  image.height = lines.empty() ? 0 : skip * (image.lineCount - 1) + TTF_FontHeight(font);
  // A line's picture can reach below the font's stated height (descenders of some fonts): the
  // image grows to hold the last line whole instead of cutting it off.
  std::vector<SDL_Surface*> surfaces(lines.size(), nullptr);
  for (size_t li = 0; li < lines.size(); ++li) {
    // An empty line keeps a null surface but still takes up its vertical step, because positions
    // come from li.
    if (lines[li].empty()) continue;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[li].c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) continue;
    // This format puts alpha in the top byte of a 32-bit pixel, which the shift by 24 below relies
    // on.
    surfaces[li] = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (surfaces[li] != nullptr) image.height = std::max(image.height, skip * static_cast<int>(li) + surfaces[li]->h);
  }
  if (image.width <= 0 || image.height <= 0) {
    for (SDL_Surface* argb : surfaces) SDL_FreeSurface(argb);
    image.width = image.height = 0;
    return image;
  }
  image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
  // Uncovered pixels are white as well, so linear filtering at glyph edges mixes in no black.
  for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
  const int horizontal = HorizontalOf(style.alignment);
  for (size_t li = 0; li < lines.size(); ++li) {
    SDL_Surface* argb = surfaces[li];
    if (argb == nullptr) continue;
    const int free = image.width - widths[li];
    // A 61-pixel line in a 100-pixel picture leaves 39 free: centred it starts at 19,
    // right-aligned at 39.
    const int x0 = horizontal < 0 ? 0 : horizontal == 0 ? free / 2 : free;
    const int y0 = skip * static_cast<int>(li);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const int ty = y0 + y;
      if (ty < 0 || ty >= image.height) continue;
      // Rows are stepped by pitch, in bytes, because SDL may pad them beyond w * 4.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const int tx = x0 + x;
        if (tx < 0 || tx >= image.width) continue;
        auto& alpha =
            image.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + static_cast<size_t>(tx)) * 4 + 3];
        // Neighbouring lines can overlap when the skip is smaller than a surface's height; the
        // stronger coverage wins, so a later line's transparent rows do not erase an earlier
        // line's descenders.
        alpha = std::max<std::uint8_t>(alpha, static_cast<std::uint8_t>(row[x] >> 24));
      }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  return image;
}

}  // namespace engine
