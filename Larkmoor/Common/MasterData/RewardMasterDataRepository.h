#pragma once
/// Looks quest rewards up by id in the reward table.
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Reward.h"
#include "Larkmoor/Common/MasterData/IMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class RewardMasterDataRepository : public IMasterDataRepository {
 public:
  enum class ItemType : int { Money = 1 };

  explicit RewardMasterDataRepository(std::string assetPath = "MasterData/Reward");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Reward::Param>& GetList() const { return _entity.Rows(); }
  /// The first row with this id and true; false and an empty row when there is none.
  bool GetReward(int id, Entity_Reward::Param& param) const;

 private:
  MasterTable<Entity_Reward> _entity;
};

}  // namespace larkmoor
