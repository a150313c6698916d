#include "Larkmoor/Share/SaveDataInitializer.h"

#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void SaveDataInitializer::CreateInitialData() {
  if (_saveDataManager.ExistsSaveData()) return;
  _saveDataManager.CreateInitialData();
  _shopPurchaser.PurchaseDefault();
}

}  // namespace larkmoor
