/*
 * Reads and writes the appearance selection straight through the save manager, with no copy in
 * memory. Load only makes sure that a record exists, so LoadPlayerData can come back empty before
 * it has run.
 */
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"

#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void PlayerDataRepository::Load() {
  if (!_saveDataManager.KeyExists(RecordType_PlayerData)) CreateInitialSaveData();
}

std::optional<PlayerData> PlayerDataRepository::LoadPlayerData() const {
  return _saveDataManager.TryLoad<PlayerData>(RecordType_PlayerData);
}

void PlayerDataRepository::SavePlayerData(const PlayerData& playerData) {
  _saveDataManager.Save(RecordType_PlayerData, playerData);
}

void PlayerDataRepository::CreateInitialSaveData() {
  PlayerData playerData;
  // The struct's own initial values are not the first-start selection, so all three fields are
  // overwritten.
  playerData.CharacterId = GameConstants::DefaultCharacterId;
  playerData.ClothesId = GameConstants::DefaultClothesId;
  playerData.HairId = GameConstants::DefaultHairId;
  SavePlayerData(playerData);
}

}  // namespace larkmoor
