#pragma once
/// The reward table: what a cleared quest pays.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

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

/// Reads a row field by field (in RewardMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Reward::Param& row);

}  // namespace larkmoor
