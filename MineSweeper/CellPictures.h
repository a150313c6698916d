#pragma once
/// The cell pictures of the Minesweeper board as pixels: their file names (the pictures are baked
/// by Tools/art-bake into Assets/Textures/MineSweeper/Cells) and how an overlay lies on a cell.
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

/// `above` laid over `below` (same size), as an overlay appears on the cell it covers.
PixelImage LayerPictures(const PixelImage& below, const PixelImage& above);

/// The file stem of a picture: "cell_covered", "cell_0" to "cell_8", "cell_mine", "cell_flag",
/// "cell_burst".
std::string_view CellPictureName(CellPicture picture);

}  // namespace minesweeper
