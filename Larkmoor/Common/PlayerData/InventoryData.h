#pragma once
/// One entry of the item inventory: an item id and how many of it the player has.
#include <nlohmann/json.hpp>

namespace larkmoor {

struct InventoryData {
  int itemId = 0;
  int itemNum = 0;
  bool operator==(const InventoryData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InventoryData, itemId, itemNum)

}  // namespace larkmoor
