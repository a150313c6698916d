/*
 * Maps the character sheet's columns to rows and finds a row by id. Load has to succeed before
 * lookups can find anything.
 */
#include "Larkmoor/Common/MasterData/CharacterMasterDataRepository.h"

#include <utility>

#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Character::Param& row) {
  read("id", row.id);
  read("name", row.name);
  read("path", row.path);
}

CharacterMasterDataRepository::CharacterMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool CharacterMasterDataRepository::Load() {
  return _entity.Load();
}

bool CharacterMasterDataRepository::GetCharacter(int id, Entity_Character::Param& param) const {
  auto row = _entity.FindFirst([id](const Entity_Character::Param& r) { return r.id == id; });
  // A miss overwrites the caller's record with an empty one, so nothing from an earlier lookup
  // remains in it.
  param = row.value_or(Entity_Character::Param{});
  return row.has_value();
}

}  // namespace larkmoor
