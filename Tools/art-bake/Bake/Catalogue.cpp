/*
 * Joins the recipe lists of the separate art modules into one list whose order is fixed by the
 * order of the calls. The looks file is read first, because the hair recipes are made from its
 * text.
 */
#include "Tools/art-bake/Bake/Catalogue.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Tools/art-bake/Bake/CellPictures.h"
#include "Tools/art-bake/Bake/GomokuPictures.h"
#include "Tools/art-bake/Bake/HairPictures.h"
#include "Tools/art-bake/Bake/ItemModels.h"
#include "Tools/art-bake/Bake/MineSweeperArt.h"
#include "Tools/art-bake/Bake/NavMeshBake.h"
#include "Tools/art-bake/Bake/OtherworldModels.h"
#include "Tools/art-bake/Bake/ReversiModels.h"
#include "Tools/art-bake/Bake/StudentParts.h"
#include "Tools/art-bake/Bake/TitleModels.h"
#include "Tools/art-bake/Bake/TownModels.h"
#include "Tools/art-bake/Bake/TownPlaces.h"

namespace artbake {

std::vector<Recipe> Catalogue(const std::filesystem::path& assets) {
  const std::filesystem::path looksFile = assets / "Models/Students/Looks.json";
  std::ifstream in(looksFile);
  // Stopping here keeps an unreadable file from reaching HairRecipes as empty text.
  if (!in) throw std::runtime_error("cannot read " + looksFile.string());
  std::stringstream looks;
  looks << in.rdbuf();

  std::vector<Recipe> all;
  // The navigation mesh last: it is made from the town's layout and models.
  for (auto recipes : {TownRecipes(), TownPlaceRecipes(), TitleRecipes(), StudentRecipes(), ItemRecipes(),
                       OtherworldRecipes(), HairRecipes(looks.str()), CellPictureRecipes(), MineSweeperRecipes(),
                       GomokuRecipes(), ReversiRecipes(), NavMeshRecipes(assets)}) {
    // Elements of a braced list are const, so the loop variable is a copy; its recipes can then be
    // moved rather than copied a second time.
    all.insert(all.end(), std::make_move_iterator(recipes.begin()), std::make_move_iterator(recipes.end()));
  }
  return all;
}

}  // namespace artbake
