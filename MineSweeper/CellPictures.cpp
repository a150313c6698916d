/*
 * Blends two cell pictures pixel by pixel and maps each picture value to its file stem.
 */
#include "MineSweeper/CellPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace minesweeper {

PixelImage LayerPictures(const PixelImage& below, const PixelImage& above) {
  if (below.width != above.width || below.height != above.height) {
    throw std::invalid_argument("Layered pictures need the same size");
  }
  PixelImage out = below;
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    const float sa = static_cast<float>(above.rgba[i + 3]) / 255.0f;
    const float da = static_cast<float>(out.rgba[i + 3]) / 255.0f;
    // Source-over blending: the lower picture contributes only through what the upper leaves
    // uncovered. With an upper alpha of 128 over an opaque pixel, white over black gives 128 and
    // the result stays opaque.
    const float a = sa + da * (1 - sa);
    for (std::size_t c = 0; c < 3; ++c) {
      // Dividing by the combined alpha returns the colour to straight alpha; two fully transparent
      // pixels would divide by zero, so they become black.
      const float value =
          a <= 0
              ? 0
              : (static_cast<float>(above.rgba[i + c]) * sa + static_cast<float>(out.rgba[i + c]) * da * (1 - sa)) / a;
      out.rgba[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
    out.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
  }
  return out;
}

std::string_view CellPictureName(CellPicture picture) {
  static constexpr std::array<std::string_view, CellPictureCount> Names{
      "cell_covered", "cell_0", "cell_1", "cell_2",    "cell_3",    "cell_4",     "cell_5",
      "cell_6",       "cell_7", "cell_8", "cell_mine", "cell_flag", "cell_burst",
  };
  // The names stand in the enum's order, so the value is the index.
  const int index = static_cast<int>(picture);
  if (index < 0 || index >= CellPictureCount) {
    throw std::out_of_range("Unknown cell picture " + std::to_string(index));
  }
  return Names[static_cast<std::size_t>(index)];
}

}  // namespace minesweeper
