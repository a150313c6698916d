#pragma once
/// Small things: the players' weapon ("Models/Equipment/WeaponKnuckle") and the marker a tap on
/// the ground leaves ("Models/Effects/TapMarker").
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> ItemRecipes();

}  // namespace artbake
