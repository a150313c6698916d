#pragma once
/// The purchase rules of the shop and of the first start: what can be bought, charging for it,
/// and the clothes and hair that come with each character.
#include "Larkmoor/Common/MasterData/Entity_Shop.h"

namespace larkmoor {

class SaveDataManager;
class ShopPlayerDataRepository;

class ShopPurchaser {
 public:
  ShopPurchaser(SaveDataManager& saveDataManager, ShopPlayerDataRepository& shopPlayerDataRepository)
      : _saveDataManager(saveDataManager), _shopPlayerDataRepository(shopPlayerDataRepository) {}

  /// Not owned yet, and the player has at least `productPrice` coins.
  bool IsPurchasable(int productId, int productPrice) const;
  /// Charges the price and records the product; false (and nothing changes) when it is not
  /// purchasable.
  bool Purchase(int productId, const Entity_Shop::Param& param);
  /// Records the product as bought, without charging: "ItemList" and the purchase counts.
  void PurchaseProduct(int productId);
  /// Records a character product with its default clothes and hair.
  void PurchaseCharacter(int productId);
  void OnPurchaseCharacter(int characterProductId) { PurchaseCharacter(characterProductId); }
  void PurchaseDefaultCloth(int characterProductId);
  void PurchaseDefaultHair(int characterProductId);
  /// Gives the default character with its clothes and hair unless it is owned already; free.
  void PurchaseDefault();

  /// The default clothes product of a character product (1 to 4); std::out_of_range otherwise.
  static int GetDefaultClothProductId(int characterProductId);
  /// The default hair product of a character product (1 to 4); std::out_of_range otherwise.
  static int GetDefaultHairProductId(int characterProductId);

 private:
  SaveDataManager& _saveDataManager;
  ShopPlayerDataRepository& _shopPlayerDataRepository;
};

}  // namespace larkmoor
