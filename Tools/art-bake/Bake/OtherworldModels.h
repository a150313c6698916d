#pragma once
/// The other world's models: "Models/Otherworld/Dragon" (its parts named as DragonRig names them),
/// "Models/Otherworld/BossGate" (the arch in the school yard, with its "Portal" node), the arena's
/// sky, peaks, floor, stones and crystals (placed by "Assets/Scenes/Arena.json"), and the star of a
/// hit's spark ("Models/Effects/SparkStar").
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> OtherworldRecipes();

}  // namespace artbake
