#pragma once
/// The reward table: what a cleared quest pays.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace larkmoor {

struct Entity_Reward {  // NOLINT(readability-identifier-naming)
  struct Param {
    int id = 0;
    int number = 0;
    int itemType = 0;
    int itemId = 0;
    std::string rewardName;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Reward::Param, id, number, itemType, itemId, rewardName)

}  // namespace larkmoor
