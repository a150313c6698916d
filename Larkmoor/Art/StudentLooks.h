#pragma once
/// What tells the students apart, as data: the looks file "Assets/Models/Students/Looks.json".
/// For each row of the character table (by its id): the head and haircut models, the stem of its
/// hair textures, its size and its colours (skin, eyes, hair); for each row of the clothes table
/// (by its id): the outfit model and the colours of its parts (top, topTrim, inner, bottom,
/// accent, legs, shoes). A model's parts whose material is named "<slot>.<colour>" are painted in
/// that colour, so one outfit model dresses every student of its build in their own colours.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace larkmoor {

/// One character row's look.
struct CharacterAppearance {
  int id = 0;
  std::string name;
  /// Model paths without the detail suffix ("Models/Students/Head").
  std::string head;
  std::string hair;
  /// The hair textures' stem ("Aoi/Textures/f02_face_00"): "<stem>_h" is the character's own.
  std::string hairTexture;
  float scale = 1;
  /// "skin", "eyes", "hair".
  std::map<std::string, engine::Color> colors;
};

/// One clothes row's look.
struct ClothesAppearance {
  int id = 0;
  std::string outfit;
  /// "top", "topTrim", "inner", "bottom", "accent", "legs", "shoes".
  std::map<std::string, engine::Color> colors;
};

/// The looks of every character and clothes row.
class StudentLooks {
 public:
  /// The looks in `text`; problems (not JSON, an entry without an id or with a colour that is
  /// not "#RRGGBB") are logged naming `file` and the entry, which is left out.
  static StudentLooks Parse(const std::string& text, const std::string& file);
  /// The packaged looks file ("Models/Students/Looks"); a missing file is logged and gives none.
  static StudentLooks Load();

  const CharacterAppearance* FindCharacter(int id) const;
  const ClothesAppearance* FindClothes(int id) const;

 private:
  std::vector<CharacterAppearance> _characters;
  std::vector<ClothesAppearance> _clothes;
};

}  // namespace larkmoor
