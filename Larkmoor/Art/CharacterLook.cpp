/*
 * Holds the fixed table of students and works out what an outfit looks like on one of them. A
 * character path leads to a row of the table and a clothes path to an outfit kind; MakeOutfit
 * takes the two together and fills in colours and cut. Both lookups report an unknown path by an
 * empty result, which the caller has to check before going on to MakeOutfit.
 */
#include "Larkmoor/Art/CharacterLook.h"

#include <array>
#include <utility>

#include "Larkmoor/Art/ArtPalette.h"

namespace larkmoor {
namespace {

using engine::Color;

// The scenes' sun and ambient light lift a fully lit face well past its colour, so the
// tones are set that much lower to land on a soft peach rather than burning out to white.
constexpr Color SkinLight = Color::Hex(0xC89C88);
constexpr Color SkinWarm = Color::Hex(0xC4927A);

}  // namespace

// Built on the first call and kept for the rest of the program, so the pointers FindCharacterLook
// hands out stay valid. The rows are filled by position: a field added in the middle of
// CharacterLook shifts the values after it.
const std::vector<CharacterLook>& CharacterLooks() {
  static const std::vector<CharacterLook> looks = {
      {"Aoi", "Aoi", false, HairStyle::Long, SkinLight, Color::Hex(0x3A3F7A), Color::Hex(0x2A2740), 1.0f},
      {"Taichi", "Taichi", true, HairStyle::Short, SkinWarm, Color::Hex(0x4A3426), Color::Hex(0x4A3124), 1.06f},
      {"Satomi", "Satomi", false, HairStyle::Bob, SkinLight, Color::Hex(0x5A3A2A), Color::Hex(0x8A5436), 0.98f},
      {"Honoka", "Honoko", false, HairStyle::Ponytail, SkinWarm, Color::Hex(0x7A3E2E), Color::Hex(0xC0703A), 0.99f},
  };
  return looks;
}

// Without a slash the whole text counts as the folder. Name and folder are both compared because
// they can differ: "Honoka" and "Honoko" find the same row. Case matters.
const CharacterLook* FindCharacterLook(std::string_view characterPath) {
  const std::string_view folder = characterPath.substr(0, characterPath.find('/'));
  for (const CharacterLook& look : CharacterLooks()) {
    if (look.folder == folder || look.name == folder) return &look;
  }
  return nullptr;
}

std::optional<OutfitStyle> OutfitStyleFromPath(std::string_view clothesPath) {
  // The size is written out, so a new kind must raise it. A size larger than the list would leave
  // an entry with an empty name, which a path such as "f02_" would match.
  static constexpr std::array<std::pair<std::string_view, OutfitStyle>, 9> Names = {{
      {"blazer", OutfitStyle::Blazer},
      {"schoolwear", OutfitStyle::Schoolwear},
      {"sailor", OutfitStyle::Sailor},
      {"tracksuit", OutfitStyle::Tracksuit},
      {"casual", OutfitStyle::Casual},
      {"yukata", OutfitStyle::Yukata},
      {"swimwear", OutfitStyle::Swimwear},
      {"gakuran", OutfitStyle::Gakuran},
      {"jinbei", OutfitStyle::Jinbei},
  }};
  // Takes the word between the first two underscores: "f05_sailor_300" leaves "sailor_300" and
  // then "sailor". With one underscore, as in "f02_blazer", the rest of the text is the word; with
  // none there is no outfit.
  const std::size_t first = clothesPath.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view word = clothesPath.substr(first + 1);
  word = word.substr(0, word.find('_'));
  for (const auto& [name, style] : Names) {
    if (name == word) return style;
  }
  return std::nullopt;
}

OutfitLook MakeOutfit(OutfitStyle style, const CharacterLook& character) {
  namespace p = palette;
  OutfitLook o;
  o.style = style;
  // Girls start with a skirt and boys without; the cases below only ever switch it off. Long
  // sleeves and long legs likewise start as true, so a case names them only to change them.
  o.skirt = !character.boy;
  const Color loafers = Color::Hex(0x6B4632);
  const Color sneakers = Color::Hex(0xFAFAFA);
  // Each girl wears the uniform in her own accent so the three read apart side by side.
  const Color tie = character.name == "Satomi" ? p::Teal : character.name == "Honoka" ? p::Butter : p::CoralDeep;
  // There is no default case: a style without a case of its own would come back with only its kind
  // and the skirt flag set.
  switch (style) {
    case OutfitStyle::Blazer:
      o.top = character.name == "Honoka" ? Color::Hex(0xC9B08A) : p::Navy;
      o.topTrim = p::BrassLight;
      o.inner = p::White;
      o.bottom = character.boy ? Color::Hex(0x5E6A7E) : Color::Hex(0x7A5C8A);
      o.accent = character.boy ? p::CoralDeep : tie;
      // Reads the trouser colour just chosen, so it has to follow the line that sets `bottom`. The
      // same order holds wherever a case copies `top` or `bottom`.
      o.legs = character.boy ? o.bottom : p::NavyDeep;
      o.shoes = loafers;
      break;
    case OutfitStyle::Schoolwear:
      o.top = p::White;
      o.topTrim = Color::Hex(0xD8E6F5);
      o.inner = Color::Hex(0xB6C8E8);
      o.bottom = Color::Hex(0x3C5A8C);
      o.accent = p::Coral;
      o.legs = p::White;
      o.shoes = loafers;
      o.longSleeves = false;
      break;
    case OutfitStyle::Sailor:
      o.top = p::White;
      o.topTrim = p::Navy;
      o.inner = p::White;
      o.bottom = p::Navy;
      // `tie` still holds the fallback for Aoi and Taichi, and their scarf becomes this red
      // instead; Satomi and Honoka keep their own accent.
      o.accent = tie == p::CoralDeep ? Color::Hex(0xE84855) : tie;
      o.legs = p::NavyDeep;
      o.shoes = loafers;
      break;
    case OutfitStyle::Tracksuit:
      o.top = character.boy ? Color::Hex(0x3E7CC9) : character.name == "Satomi" ? p::Teal : p::Coral;
      o.topTrim = p::White;
      o.inner = p::White;
      o.bottom = o.top;
      o.accent = p::White;
      o.legs = o.bottom;
      o.shoes = sneakers;
      o.skirt = false;
      break;
    case OutfitStyle::Casual:
      o.top = character.boy                ? Color::Hex(0x5BB5A2)
              : character.name == "Satomi" ? p::Butter
              : character.name == "Honoka" ? Color::Hex(0xF28CA6)
                                           : p::Lilac;
      o.topTrim = p::White;
      o.inner = p::White;
      o.bottom = Color::Hex(0x4A6FA5);
      o.accent = p::White;
      // Bare legs take the character's own skin tone, so SkinLight and SkinWarm students each
      // match their body.
      o.legs = character.skin;
      o.shoes = character.boy ? Color::Hex(0xE85A4F) : sneakers;
      o.longSleeves = false;
      o.longLegs = character.boy;
      break;
    case OutfitStyle::Yukata:
      o.top = character.name == "Satomi" ? p::Lilac : character.name == "Honoka" ? p::Coral : Color::Hex(0x34467A);
      o.topTrim = p::Pink;
      o.inner = p::White;
      o.bottom = o.top;
      o.accent = character.name == "Satomi" ? p::Butter : character.name == "Honoka" ? p::Navy : p::Pink;
      o.legs = character.skin;
      o.shoes = p::Wood;
      o.skirt = false;
      break;
    case OutfitStyle::Swimwear:
      o.top = Color::Hex(0x23345C);
      o.topTrim = p::White;
      o.inner = o.top;
      o.bottom = o.top;
      o.accent = p::White;
      o.legs = character.skin;
      // Skin colour here too, which makes the feet bare.
      o.shoes = character.skin;
      o.skirt = false;
      o.longSleeves = false;
      o.longLegs = false;
      break;
    case OutfitStyle::Gakuran:
      o.top = Color::Hex(0x1E2433);
      o.topTrim = p::BrassLight;
      o.inner = p::White;
      o.bottom = Color::Hex(0x1E2433);
      o.accent = p::BrassLight;
      o.legs = o.bottom;
      o.shoes = Color::Hex(0x2B2B2B);
      break;
    case OutfitStyle::Jinbei:
      o.top = Color::Hex(0x3F5F9A);
      o.topTrim = p::White;
      o.inner = o.top;
      o.bottom = Color::Hex(0x3F5F9A);
      o.accent = p::White;
      o.legs = character.skin;
      o.shoes = p::Wood;
      o.longSleeves = false;
      o.longLegs = false;
      break;
  }
  return o;
}

}  // namespace larkmoor
