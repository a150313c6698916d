#pragma once
/// The hair-colour table: the colours each character's hair can be dyed.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Hair::Param, id, characterId, path, color)

}  // namespace larkmoor
