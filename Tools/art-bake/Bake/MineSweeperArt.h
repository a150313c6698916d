#pragma once
/// The Minesweeper scene's art: the wooden table the board lies on, the board's frame for each
/// level's size ("Models/MineSweeper/Frame_<rows>x<columns>"), the keyboard cursor, and the level
/// buttons' pictures of each board ("Textures/UI/LevelButton/lv<n>_1.png") and the clock of the
/// time display ("Textures/MineSweeper/UI/clock.png").
#include <vector>

#include "MineSweeper/CellPictures.h"
#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The picture of a level's board: its grid of covered cells on a navy plate, `size` pixels a side.
minesweeper::PixelImage DrawLevelPicture(int level, int size);

/// The game screen's clock: a cream face in a navy ring with two hands.
minesweeper::PixelImage DrawClockPicture(int size);

std::vector<Recipe> MineSweeperRecipes();

}  // namespace artbake
