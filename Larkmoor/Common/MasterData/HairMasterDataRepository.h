#pragma once
/// Looks hair colours up by id in the hair table (whose ids are stored as floating numbers).
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Hair.h"
#include "Larkmoor/Common/MasterData/IMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class HairMasterDataRepository : public IMasterDataRepository {
 public:
  explicit HairMasterDataRepository(std::string assetPath = "MasterData/Hair");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Hair::Param>& GetList() const { return _entity.Rows(); }
  /// The first row with this id and true; false and an empty row when there is none.
  bool GetHair(int id, Entity_Hair::Param& param) const;
  /// The colour word of the hair row with this id; empty when there is none.
  std::string GethairString(int id) const;

 private:
  MasterTable<Entity_Hair> _entity;
};

}  // namespace larkmoor
