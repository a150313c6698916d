#pragma once
/// The first start: when the save file holds no save data, writes the initial records and gives
/// the default character with its clothes, hair and selection, all as one write. A save that
/// lacks some of these (its "SaveDataVersion" lost, or the default products never written) is
/// repaired: what is missing is added, every other record is kept, and the log says so.
namespace larkmoor {

class PlayerDataRepository;
class SaveDataManager;
class ShopPurchaser;

class SaveDataInitializer {
 public:
  SaveDataInitializer(SaveDataManager& saveDataManager, ShopPurchaser& shopPurchaser,
                      PlayerDataRepository& playerDataRepository)
      : _saveDataManager(saveDataManager), _shopPurchaser(shopPurchaser), _playerDataRepository(playerDataRepository) {}

  /// Writes nothing when the save data is whole. savestore::SaveFileError when the write failed
  /// (the player has been told; the file holds none of it).
  void CreateInitialData();

 private:
  SaveDataManager& _saveDataManager;
  ShopPurchaser& _shopPurchaser;
  PlayerDataRepository& _playerDataRepository;
};

}  // namespace larkmoor
