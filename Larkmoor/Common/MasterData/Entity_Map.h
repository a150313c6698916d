#pragma once
/// The warp-place table: the places of the town the warp menu moves the player to.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Map::Param, id, name)

}  // namespace larkmoor
