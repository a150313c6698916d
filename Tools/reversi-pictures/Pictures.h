#pragma once
// The Reversi pictures: what each one shows, in English and Japanese.
#include <string>
#include <vector>

#include "Engine/Render/TextRasterizer.h"
#include "Tools/reversi-pictures/Canvas.h"

namespace reversipictures {

/// One picture to write: its path below the asset folder without ".png", and how to draw it.
struct PictureRecipe {
  std::string path;
  Canvas (*draw)(engine::TextRasterizer& fonts, bool english, int index);
  bool english = true;
  int index = 0;
};

/// Every Reversi picture: each captioned one in both languages, and the ten level buttons.
std::vector<PictureRecipe> AllPictures();

}  // namespace reversipictures
