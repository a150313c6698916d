#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"

#include <utility>

namespace larkmoor {

RewardMasterDataRepository::RewardMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool RewardMasterDataRepository::Load() {
  return _entity.Load();
}

bool RewardMasterDataRepository::GetReward(int id, Entity_Reward::Param& param) const {
  auto row = _entity.FindFirst([id](const Entity_Reward::Param& r) { return r.id == id; });
  param = row.value_or(Entity_Reward::Param{});
  return row.has_value();
}

}  // namespace larkmoor
