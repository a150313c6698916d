#pragma once
/// The hair-colour table: the colours each character's hair can be dyed.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

namespace larkmoor {

struct Entity_Hair {  // NOLINT(readability-identifier-naming)
  struct Param {
    double id = 0;
    double characterId = 0;
    std::string path;
    std::string color;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

/// Reads a row field by field (in HairMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Hair::Param& row);

}  // namespace larkmoor
