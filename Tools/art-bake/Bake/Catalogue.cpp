#include "Tools/art-bake/Bake/Catalogue.h"

#include "Tools/art-bake/Bake/TownModels.h"

namespace artbake {

std::vector<Recipe> Catalogue(const std::filesystem::path& /*assets*/) {
  std::vector<Recipe> all;
  for (auto* part : {&TownRecipes}) {
    auto recipes = (*part)();
    all.insert(all.end(), std::make_move_iterator(recipes.begin()), std::make_move_iterator(recipes.end()));
  }
  return all;
}

}  // namespace artbake
