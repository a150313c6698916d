#pragma once
/// The Reversi scenes' models ("Models/Reversi/..."): the board and its squares, the disk, the
/// markers of the match's extras, and the room (floor, rug, table, the bowls of disks) that
/// "Assets/Scenes/Reversi/Room.json" places.
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> ReversiRecipes();

}  // namespace artbake
