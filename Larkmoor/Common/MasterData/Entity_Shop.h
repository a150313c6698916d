#pragma once
/// The shop table: every product the title's shop sells, with its category and price.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace larkmoor {

struct Entity_Shop {  // NOLINT(readability-identifier-naming)
  struct Param {
    int productId = 0;
    std::string category;
    int id = 0;
    int price = 0;
    int condition = 0;
    int characterId = 0;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Shop::Param, productId, category, id, price, condition, characterId)

}  // namespace larkmoor
