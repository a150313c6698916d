#pragma once
/// How many times the player bought one shop product; the list of these is the shop's state.
#include <nlohmann/json.hpp>

#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

struct ProductData {
  int id = 0;
  int purchasedNum = 0;
  bool operator==(const ProductData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProductData, id, purchasedNum)

inline void ReadFields(jsoninput::FieldReader& read, ProductData& data) {
  read("id", data.id);
  read("purchasedNum", data.purchasedNum);
}

}  // namespace larkmoor
