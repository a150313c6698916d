#pragma once
/// The clothes table: each character's outfits and the model each one loads.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

namespace larkmoor {

struct Entity_Clothes {  // NOLINT(readability-identifier-naming)
  struct Param {
    int id = 0;
    std::string name;
    int characterId = 0;
    std::string path;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

/// Reads a row field by field (in ClothesMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Clothes::Param& row);

}  // namespace larkmoor
