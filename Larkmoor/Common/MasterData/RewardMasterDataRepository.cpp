/*
 * Fills reward rows from JSON and copies one out by id from the loaded sheet.
 */
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"

#include <utility>

#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Reward::Param& row) {
  read("id", row.id);
  read("number", row.number);
  read("itemType", row.itemType);
  read("itemId", row.itemId);
  read("rewardName", row.rewardName);
}

RewardMasterDataRepository::RewardMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool RewardMasterDataRepository::Load() {
  return _entity.Load();
}

bool RewardMasterDataRepository::GetReward(int id, Entity_Reward::Param& param) const {
  // Nothing checks that ids are unique; the scan stops at the first match, so a later row with the
  // same id is seen only through GetList.
  auto row = _entity.FindFirst([id](const Entity_Reward::Param& r) { return r.id == id; });
  param = row.value_or(Entity_Reward::Param{});
  return row.has_value();
}

}  // namespace larkmoor
