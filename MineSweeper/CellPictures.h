#pragma once
/// The cell picture set of the Minesweeper board, drawn in code: rounded sky-blue covered tiles,
/// cream opened tiles with numerals in the classic per-number colours, a mine, a flag and a burst.
#include <cstdint>
#include <string_view>
#include <vector>

#include "MineSweeper/CellPicture.h"

namespace minesweeper {

/// An RGBA picture with 8 bits per channel and straight alpha, rows from top to bottom.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// The four channels of one pixel; (0, 0) is the top-left corner.
  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  }
};

/// Draws one picture, size x size pixels (at least 8). The flag and the burst are overlays with
/// clear surroundings, meant to sit on top of a cell; the others are whole cells.
PixelImage DrawCellPicture(CellPicture picture, int size = 128);

/// `above` laid over `below` (same size), as an overlay appears on the cell it covers.
PixelImage LayerPictures(const PixelImage& below, const PixelImage& above);

/// The file stem of a picture: "cell_covered", "cell_0" to "cell_8", "cell_mine", "cell_flag",
/// "cell_burst".
std::string_view CellPictureName(CellPicture picture);

}  // namespace minesweeper
