#pragma once
/// The character table: the four students the player can be.
#include <string>
#include <vector>

#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace jsoninput {
class FieldReader;
}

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

/// Reads a row field by field (in CharacterMasterDataRepository.cpp).
void ReadFields(jsoninput::FieldReader& read, Entity_Character::Param& row);

}  // namespace larkmoor
