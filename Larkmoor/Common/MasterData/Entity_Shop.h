#pragma once
/// The shop table: every product the title's shop sells, with its category and price.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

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

/// Reads a row field by field (in ShopMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Shop::Param& row);

}  // namespace larkmoor
