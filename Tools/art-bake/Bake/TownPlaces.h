#pragma once
/// The town's places past the school and the streets (library, station, shrine and its gate,
/// lighthouse, harbour) and the markers of quests, warps and people's hearts.
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> TownPlaceRecipes();

}  // namespace artbake
