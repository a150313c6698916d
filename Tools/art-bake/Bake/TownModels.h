#pragma once
/// The town's models: the ground and its streets, the school, houses, shops, trees, benches,
/// lamps, flower beds, the gate pads and the hedge. Where they stand is the town's layout file
/// (Assets/Scenes/Town.json), not part of the models.
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> TownRecipes();

}  // namespace artbake
