#pragma once
/// The player's appearance selection (character, clothes and hair ids), saved under "PlayerData".
#include <nlohmann/json.hpp>

#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

struct PlayerData {
  int CharacterId = 1;
  int ClothesId = 1;
  /// 0: no hair colour chosen (the character shows its default hair).
  int HairId = 0;
  bool operator==(const PlayerData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlayerData, CharacterId, ClothesId, HairId)

inline void ReadFields(jsoninput::FieldReader& read, PlayerData& data) {
  read("CharacterId", data.CharacterId);
  read("ClothesId", data.ClothesId);
  read("HairId", data.HairId);
}

}  // namespace larkmoor
