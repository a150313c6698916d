#pragma once
/// The hair pictures: a soft vertical gradient of one colour with a glossy band near the crown,
/// under "<character's texture stem>_h" (the character's own colour) and "<stem>_h_<colour word>",
/// as PNG files beside the textures the hair changer loads. The stems, the characters' colours and
/// the colour words come from the looks file.
#include <filesystem>
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The recipes for the looks file `looks` (its text).
std::vector<Recipe> HairRecipes(const std::string& looks);

}  // namespace artbake
