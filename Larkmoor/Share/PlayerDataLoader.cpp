#include "Larkmoor/Share/PlayerDataLoader.h"

#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Packages/SaveStore/SaveStoreErrors.h"

namespace larkmoor {

PlayerDataLoader::PlayerDataLoader(PlayerDataRepository& playerDataRepository,
                                   ShopPlayerDataRepository& shopPlayerDataRepository,
                                   InventoryPlayerDataRepository& inventoryPlayerDataRepository,
                                   QuestSaveDataRepository& questSaveDataRepository)
    : _repositories{&playerDataRepository, &shopPlayerDataRepository, &inventoryPlayerDataRepository,
                    &questSaveDataRepository} {}

void PlayerDataLoader::Load() {
  for (IPlayerDataRepository* repository : _repositories) {
    try {
      repository->Load();
    } catch (const savestore::SaveFileError&) {
      // A record it meant to create could not be written: the player has been told, and the
      // scene goes on with the defaults.
    }
  }
}

}  // namespace larkmoor
