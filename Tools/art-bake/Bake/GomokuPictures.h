#pragma once
/// The Gomoku board's wood: pale golden kaya with a fine, slightly wavering straight grain,
/// written as "Textures/Gomoku/BoardWood.png" (512 pixels a side). The board's lines, star points
/// and stones are drawn over it by the match screen.
#include <cstdint>
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The wood's pixels, RGBA, `size` x `size`, first row at the top (the same every time).
std::vector<std::uint8_t> DrawBoardWood(int size);

std::vector<Recipe> GomokuRecipes();

}  // namespace artbake
