#include "Larkmoor/Share/PlayerDataLoader.h"

#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"

namespace larkmoor {

PlayerDataLoader::PlayerDataLoader(PlayerDataRepository& playerDataRepository,
                                   ShopPlayerDataRepository& shopPlayerDataRepository,
                                   InventoryPlayerDataRepository& inventoryPlayerDataRepository,
                                   QuestSaveDataRepository& questSaveDataRepository)
    : _repositories{&playerDataRepository, &shopPlayerDataRepository, &inventoryPlayerDataRepository,
                    &questSaveDataRepository} {}

void PlayerDataLoader::Load() {
  for (IPlayerDataRepository* repository : _repositories) repository->Load();
}

}  // namespace larkmoor
