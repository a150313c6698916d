#pragma once
/// Loads the player's records at every scene start: appearance, shop purchases, inventory and
/// quest progress, in that order.
#include <vector>

#include "Larkmoor/Share/IPlayerDataRepository.h"

namespace larkmoor {

class PlayerDataRepository;
class ShopPlayerDataRepository;
class InventoryPlayerDataRepository;
class QuestSaveDataRepository;

class PlayerDataLoader {
 public:
  PlayerDataLoader(PlayerDataRepository& playerDataRepository, ShopPlayerDataRepository& shopPlayerDataRepository,
                   InventoryPlayerDataRepository& inventoryPlayerDataRepository,
                   QuestSaveDataRepository& questSaveDataRepository);

  /// Loads every repository in list order; one whose first record could not be written does not
  /// stop the others. Each one is written by its own users.
  void Load();

 private:
  std::vector<IPlayerDataRepository*> _repositories;
};

}  // namespace larkmoor
