#pragma once
/// Looks clothes up by id in the clothes table.
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Clothes.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class ClothesMasterDataRepository {
 public:
  explicit ClothesMasterDataRepository(std::string assetPath = "MasterData/Clothes");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Clothes::Param>& GetList() const { return _entity.Rows(); }
  /// The first row with this id and true; false and an empty row when there is none.
  bool GetClothes(int id, Entity_Clothes::Param& param) const;

 private:
  MasterTable<Entity_Clothes> _entity;
};

}  // namespace larkmoor
