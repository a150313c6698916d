#pragma once
/// One entry of the item inventory: an item id and how many of it the player has.
#include <nlohmann/json.hpp>

#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

struct InventoryData {
  int itemId = 0;
  int itemNum = 0;
  bool operator==(const InventoryData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InventoryData, itemId, itemNum)

inline void ReadFields(jsoninput::FieldReader& read, InventoryData& data) {
  read("itemId", data.itemId);
  read("itemNum", data.itemNum);
}

}  // namespace larkmoor
