/*
 * Brings a save to the state the game needs at its start, for a new file and an incomplete one
 * alike. It checks three things, the version, the selection and the default products, and adds
 * just what is missing inside one transaction. The keys noted beforehand decide afterwards whether
 * the log speaks of a first start or a repair.
 */
#include "Larkmoor/Share/SaveDataInitializer.h"

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void SaveDataInitializer::CreateInitialData() {
  const bool hasVersion = _saveDataManager.ExistsSaveData();
  const bool hasSelection = _saveDataManager.KeyExists(PlayerDataRepository::RecordType_PlayerData);
  if (hasVersion && hasSelection && _shopPurchaser.OwnsDefault()) return;

  // Has to be read before the first write; later the list would hold the new records and a first
  // start would look like a repair.
  const std::vector<std::string> keptKeys = _saveDataManager.Keys();
  // An exception before Commit ends this object uncommitted, which undoes the saves made so far.
  auto transaction = _saveDataManager.BeginTransaction();
  std::vector<std::string> added = _saveDataManager.CreateInitialData();
  if (!_shopPurchaser.OwnsDefault()) {
    _shopPurchaser.PurchaseDefault();
    added.emplace_back("the default character, clothes and hair");
  }
  if (!hasSelection) {
    PlayerData selection;
    selection.CharacterId = GameConstants::DefaultCharacterId;
    selection.ClothesId = GameConstants::DefaultClothesId;
    selection.HairId = GameConstants::DefaultHairId;
    _playerDataRepository.SavePlayerData(selection);
    added.emplace_back(PlayerDataRepository::RecordType_PlayerData);
  }
  transaction.Commit();

  if (keptKeys.empty()) {
    engine::Debug::Log("First start: the initial save data was written");
    return;
  }
  std::string list;
  for (const std::string& key : added) list += (list.empty() ? "" : ", ") + key;
  const std::string why =
      hasVersion ? "The save lacked part of its first-start data"
                 : "The save had " + std::to_string(keptKeys.size()) + " records but no \"SaveDataVersion\"";
  engine::Debug::LogWarning(why + "; it was repaired, not reset: added " + list + ", and kept the " +
                            std::to_string(keptKeys.size()) + " records it had");
}

}  // namespace larkmoor
