#pragma once
/// The title's scenery: the round stage the character stands on, its rim, the lawn and the
/// trees behind it ("Models/Title/..."), placed by "Assets/Scenes/Title.json".
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> TitleRecipes();

}  // namespace artbake
