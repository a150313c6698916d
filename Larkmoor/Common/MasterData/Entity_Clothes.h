#pragma once
/// The clothes table: each character's outfits and the model each one loads.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Clothes::Param, id, name, characterId, path)

}  // namespace larkmoor
