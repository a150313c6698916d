#pragma once
/// Every file the baking tool writes, in a fixed order.
#include <filesystem>
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The recipes of all models and pictures. Some read the looks of the students from
/// `assets`/Models/Students/Looks.json (their colours), so they bake what that file says.
std::vector<Recipe> Catalogue(const std::filesystem::path& assets);

}  // namespace artbake
