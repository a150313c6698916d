#pragma once
/// The saved appearance selection ("PlayerData"): created with the defaults at the first load,
/// read and written whole by the shop and the character loader.
#include <optional>
#include <string_view>

#include "Larkmoor/Common/PlayerData/PlayerData.h"
#include "Larkmoor/Share/IPlayerDataRepository.h"

namespace larkmoor {

class SaveDataManager;

class PlayerDataRepository : public IPlayerDataRepository {
 public:
  static constexpr std::string_view RecordType_PlayerData = "PlayerData";

  explicit PlayerDataRepository(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {}

  /// Writes the first-start selection (character 1, clothes 24, hair 1) when none is stored.
  void Load() override;
  /// The selection is written by SavePlayerData only.
  void Save() override {}

  /// A fresh copy decoded from the file on every call; nothing when no selection is stored.
  std::optional<PlayerData> LoadPlayerData() const;
  void SavePlayerData(const PlayerData& playerData);

 private:
  void CreateInitialSaveData();

  SaveDataManager& _saveDataManager;
};

}  // namespace larkmoor
