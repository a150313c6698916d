#pragma once
/// The item inventory ("InventoryKey"): how many of each item the player holds.
#include <string_view>
#include <vector>

#include "Larkmoor/Common/PlayerData/InventoryData.h"
#include "Larkmoor/Share/IPlayerDataRepository.h"

namespace larkmoor {

class SaveDataManager;

class InventoryPlayerDataRepository : public IPlayerDataRepository {
 public:
  static constexpr std::string_view SaveDataKey = "InventoryKey";

  /// Loads the stored list at once.
  explicit InventoryPlayerDataRepository(SaveDataManager& saveDataManager);

  void Load() override;
  void Save() override;

  /// The first entry of the item and true; false and an all-zero entry when there is none.
  bool GetInventoryData(int itemId, InventoryData& data) const;
  /// How many of the item the player holds; 0 when there is no entry.
  int GetNum(int itemId) const;

  const std::vector<InventoryData>& InventoryDatas() const { return _inventoryDatas; }

 private:
  SaveDataManager& _saveDataManager;
  std::vector<InventoryData> _inventoryDatas;
};

}  // namespace larkmoor
