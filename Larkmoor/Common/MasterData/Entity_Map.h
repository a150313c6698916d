#pragma once
/// The warp-place table: the places of the town the warp menu moves the player to.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

namespace larkmoor {

struct Entity_Map {  // NOLINT(readability-identifier-naming)
  struct Param {
    int id = 0;
    std::string name;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

/// Reads a row field by field (in MapMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Map::Param& row);

}  // namespace larkmoor
