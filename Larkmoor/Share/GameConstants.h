#pragma once
/// The game-wide economy and default values.
#include <string_view>

namespace larkmoor {

struct GameConstants {
  static constexpr int RewardVideoAdditionalMoney = 10;
  static constexpr int WatchPointAddedVideoTimesPerDay = 5;
  static constexpr int TreasureBoxMoney = 5;
  static constexpr int TreasureBoxSpawnMaxTimes = 10;
  static constexpr int LoginBonusAdditionalMoney = 25;
  static constexpr int InitialMoney = 400;
  static constexpr int DefaultCharacterProductId = 1;
  static constexpr int DefaultCharacterId = 1;
  static constexpr int DefaultClothesId = 24;
  static constexpr int DefaultClothesId_Aoi = 24;
  static constexpr int DefaultClothesId_Taichi = 109;
  static constexpr int DefaultClothesId_Satomi = 329;
  static constexpr int DefaultClothesId_Honoka = 224;
  static constexpr int DefaultHairId = 1;
  /// Mixer level in decibels of both volume preferences when none is stored.
  static constexpr float DefaultVolume = -20.0f;
  static constexpr std::string_view MinePuzzleVersionText = "0.9.0";
};

}  // namespace larkmoor
