#pragma once
/// Looks warp places up by id in the map table; one per process, loaded again by every scene.
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Map.h"
#include "Larkmoor/Common/MasterData/IMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class MapMasterDataRepository : public IMasterDataRepository {
 public:
  enum class ItemType : int { Money = 1 };

  explicit MapMasterDataRepository(std::string assetPath = "MasterData/Map");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Map::Param>& GetList() const { return _entity.Rows(); }
  /// The first row with this id and true; false and an empty row when there is none.
  bool GetMap(int id, Entity_Map::Param& param) const;

 private:
  MasterTable<Entity_Map> _entity;
};

}  // namespace larkmoor
