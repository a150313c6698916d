#pragma once
/// The purchase rules of the shop and of the first start: what can be bought, charging for it,
/// and the clothes and hair that come with each character.
#include "Larkmoor/Common/MasterData/Entity_Shop.h"
#include "Larkmoor/Common/PlayerData/PlayerData.h"

namespace larkmoor {

class PlayerDataRepository;
class SaveDataManager;
class ShopPlayerDataRepository;

class ShopPurchaser {
 public:
  ShopPurchaser(SaveDataManager& saveDataManager, ShopPlayerDataRepository& shopPlayerDataRepository)
      : _saveDataManager(saveDataManager), _shopPlayerDataRepository(shopPlayerDataRepository) {}

  /// Not owned yet, and the player has at least `productPrice` coins.
  bool IsPurchasable(int productId, int productPrice) const;
  /// Charges the price and records the product, as one write; false (and nothing changes) when
  /// it is not purchasable or could not be saved (the player is told; the purchase counts are
  /// read back from the file).
  bool Purchase(int productId, const Entity_Shop::Param& param);
  /// A shop tap on a product the player does not own, as one write: the price charged, the
  /// product recorded (a character with its default clothes and hair) and the selection changed
  /// to it. False, with nothing written, when it is not purchasable or could not be saved.
  bool PurchaseAndSelect(const Entity_Shop::Param& product, PlayerDataRepository& playerDataRepository);
  /// Changes `playerData` to show the product: a character with its default clothes (the hair
  /// stays), or the clothes, or the hair colour. std::out_of_range for a character outside 1
  /// to 4 or a category outside the three.
  static void SelectProduct(const Entity_Shop::Param& product, PlayerData& playerData);
  /// Records the product as bought, without charging: "ItemList" and the purchase counts.
  void PurchaseProduct(int productId);
  /// Records a character product with its default clothes and hair.
  void PurchaseCharacter(int productId);
  void OnPurchaseCharacter(int characterProductId) { PurchaseCharacter(characterProductId); }
  void PurchaseDefaultCloth(int characterProductId);
  void PurchaseDefaultHair(int characterProductId);
  /// Gives the default character with its clothes and hair unless it is owned already (reading
  /// the purchase counts from the file first); free, whatever the money.
  void PurchaseDefault();
  /// Whether the default character is owned, as the file says.
  bool OwnsDefault();

  /// The default clothes product of a character product (1 to 4); std::out_of_range otherwise.
  static int GetDefaultClothProductId(int characterProductId);
  /// The default hair product of a character product (1 to 4); std::out_of_range otherwise.
  static int GetDefaultHairProductId(int characterProductId);
  /// The clothes id a character (1 to 4) wears when chosen; std::out_of_range otherwise.
  static int GetDefaultClothesId(int characterId);

 private:
  SaveDataManager& _saveDataManager;
  ShopPlayerDataRepository& _shopPlayerDataRepository;
};

}  // namespace larkmoor
