#pragma once
/// The quest table: the town's quests, their names and the reward row each pays.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace larkmoor {

struct Entity_Quest {  // NOLINT(readability-identifier-naming)
  struct Param {
    int id = 0;
    std::string name;
    int reward = 0;
    int condition = 0;
    int repetition = 0;
    int open = 0;
    bool operator==(const Param&) const = default;
  };
  using Sheet = MasterSheet<Param>;
  std::vector<Sheet> sheets;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entity_Quest::Param, id, name, reward, condition, repetition, open)

}  // namespace larkmoor
