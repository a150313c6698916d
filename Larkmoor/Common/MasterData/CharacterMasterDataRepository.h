#pragma once
/// Looks characters up by id in the character table.
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Character.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class CharacterMasterDataRepository {
 public:
  explicit CharacterMasterDataRepository(std::string assetPath = "MasterData/Character");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Character::Param>& GetList() const { return _entity.Rows(); }
  /// The first row with this id and true; false and an empty row when there is none.
  bool GetCharacter(int id, Entity_Character::Param& param) const;

 private:
  MasterTable<Entity_Character> _entity;
};

}  // namespace larkmoor
