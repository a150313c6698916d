/*
 * Holds the item list in memory between a Load and a Save of one key. Lookups scan that copy, so
 * they see the stored data only as of the last Load.
 */
#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"

#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

InventoryPlayerDataRepository::InventoryPlayerDataRepository(SaveDataManager& saveDataManager)
    : _saveDataManager(saveDataManager) {
  Load();
}

void InventoryPlayerDataRepository::Load() {
  _inventoryDatas = _saveDataManager.Load<std::vector<InventoryData>>(SaveDataKey, {});
}

void InventoryPlayerDataRepository::Save() {
  _saveDataManager.Save(SaveDataKey, _inventoryDatas);
}

bool InventoryPlayerDataRepository::GetInventoryData(int itemId, InventoryData& data) const {
  for (const InventoryData& entry : _inventoryDatas) {
    if (entry.itemId == itemId) {
      data = entry;
      return true;
    }
  }
  data = InventoryData{};
  return false;
}

int InventoryPlayerDataRepository::GetNum(int itemId) const {
  InventoryData data;
  // The result can be ignored: a miss resets data, which leaves itemNum at 0.
  GetInventoryData(itemId, data);
  return data.itemNum;
}

}  // namespace larkmoor
