#pragma once
/// The students' parts at the three detail levels: "Models/Students/Outfits/<Outfit>_<h|m|l>"
/// (one per outfit and build: BlazerGirl, GakuranBoy ...), "Models/Students/Head_<h|m|l>" and
/// "Models/Students/Hair/<Cut>_<h|m|l>" (Long, Short, Bob, Ponytail). Which character wears which
/// and in what colours is the looks file (Assets/Models/Students/Looks.json).
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

std::vector<Recipe> StudentRecipes();

}  // namespace artbake
