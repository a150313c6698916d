#pragma once
/// The first start: when the save file holds no save data, writes the initial records and gives
/// the default character with its clothes and hair.
namespace larkmoor {

class SaveDataManager;
class ShopPurchaser;

class SaveDataInitializer {
 public:
  SaveDataInitializer(SaveDataManager& saveDataManager, ShopPurchaser& shopPurchaser)
      : _saveDataManager(saveDataManager), _shopPurchaser(shopPurchaser) {}

  /// Does nothing when save data exists.
  void CreateInitialData();

 private:
  SaveDataManager& _saveDataManager;
  ShopPurchaser& _shopPurchaser;
};

}  // namespace larkmoor
