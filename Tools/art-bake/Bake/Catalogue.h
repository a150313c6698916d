#pragma once
/// Every file the baking tool writes, in a fixed order.
#include <filesystem>
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The recipes of all models and pictures, and the navigation meshes of the scene layouts. Some
/// read the looks of the students from `assets`/Models/Students/Looks.json (their colours), and
/// the meshes read the layouts, so they bake what those files say.
std::vector<Recipe> Catalogue(const std::filesystem::path& assets);

}  // namespace artbake
