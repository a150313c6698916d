#pragma once
/// The quest table: the town's quests, their names and the reward row each pays.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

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

/// Reads a row field by field (in QuestMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Quest::Param& row);

}  // namespace larkmoor
