#pragma once
/// The character table: the four students the player can be.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace larkmoor {

struct Entity_Character {  // NOLINT(readability-identifier-naming)
  struct Param {
    int id = 0;
    std::string name;
    std::string path;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Character::Param, id, name, path)

}  // namespace larkmoor
