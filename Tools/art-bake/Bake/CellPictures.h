#pragma once
/// The cell picture set of the Minesweeper board: rounded sky-blue covered tiles, cream opened
/// tiles with numerals in the classic per-number colours, a mine, a flag and a burst, written as
/// "Textures/MineSweeper/Cells/<name>.png" (128 pixels a side) with a sheet of them all.
#include <vector>

#include "MineSweeper/CellPictures.h"
#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The size the board's pictures are baked at.
inline constexpr int CellPictureSize = 128;

/// Draws one picture, size x size pixels (at least 8). The flag and the burst are overlays with
/// clear surroundings, meant to sit on top of a cell; the others are whole cells.
minesweeper::PixelImage DrawCellPicture(minesweeper::CellPicture picture, int size = CellPictureSize);
/// Every picture as it appears in play (overlays on the cells they cover), on the game's background.
minesweeper::PixelImage CellSheet(int size);

std::vector<Recipe> CellPictureRecipes();

}  // namespace artbake
