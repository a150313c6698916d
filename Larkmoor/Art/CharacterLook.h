#pragma once
/// What tells the students apart: body and hair of each character, and the outfit each clothes
/// row dresses them in. The model builder draws from these descriptions only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace larkmoor {

/// The cut of a character's hair.
enum class HairStyle : std::int32_t { Long = 0, Short = 1, Bob = 2, Ponytail = 3 };

/// The kinds of clothes the clothes table names ("f02_blazer_000" is a Blazer).
enum class OutfitStyle : std::int32_t {
  Blazer = 0,
  Schoolwear = 1,
  Sailor = 2,
  Tracksuit = 3,
  Casual = 4,
  Yukata = 5,
  Swimwear = 6,
  Gakuran = 7,
  Jinbei = 8,
};

/// One student's body, face and hair.
struct CharacterLook {
  std::string name;    // "Aoi"
  std::string folder;  // first part of the model path: "Aoi"
  bool boy = false;
  HairStyle hair = HairStyle::Long;
  engine::Color skin;
  engine::Color eyes;
  /// Hair colour of the "default" hair texture.
  engine::Color hairColor;
  /// Overall size (boys are a little taller).
  float scale = 1.0f;
};

/// The colours and cut of one outfit on one character.
struct OutfitLook {
  OutfitStyle style = OutfitStyle::Blazer;
  engine::Color top;      // jacket, shirt or robe
  engine::Color topTrim;  // collar, cuffs, stripes
  engine::Color inner;    // shirt under a jacket
  engine::Color bottom;   // skirt, trousers, shorts
  engine::Color accent;   // tie, ribbon, scarf, obi
  engine::Color legs;     // socks or stockings (skin when bare)
  engine::Color shoes;
  bool skirt = false;
  bool longSleeves = true;
  bool longLegs = true;  // trousers down to the shoes
};

/// The four students, in character-table order.
const std::vector<CharacterLook>& CharacterLooks();
/// The look whose folder starts `characterPath` ("Aoi/Models Mecanim" is Aoi), or none.
const CharacterLook* FindCharacterLook(std::string_view characterPath);
/// The outfit kind named by a clothes path ("f05_sailor_300" is Sailor), or none.
std::optional<OutfitStyle> OutfitStyleFromPath(std::string_view clothesPath);
/// The outfit of `style` coloured for `character`.
OutfitLook MakeOutfit(OutfitStyle style, const CharacterLook& character);

}  // namespace larkmoor
