#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

namespace {

struct DefaultProducts {
  int characterProductId;
  int clothesProductId;
  int hairProductId;
};

// The shop table sells these clothes and hair colours; a test keeps the two in step.
constexpr std::array<DefaultProducts, 4> DefaultProductTable{{
    {1, 1025, 5000},
    {2, 1050, 5004},
    {3, 1125, 5006},
    {4, 1081, 5007},
}};

const DefaultProducts& DefaultsOf(int characterProductId) {
  for (const DefaultProducts& row : DefaultProductTable) {
    if (row.characterProductId == characterProductId) return row;
  }
  throw std::out_of_range("characterProductId: no character product " + std::to_string(characterProductId));
}

}  // namespace

bool ShopPurchaser::IsPurchasable(int productId, int productPrice) const {
  return !_shopPlayerDataRepository.IsPurchased(productId) && _saveDataManager.GetMoney() >= productPrice;
}

bool ShopPurchaser::Purchase(int productId, const Entity_Shop::Param& param) {
  if (!IsPurchasable(productId, param.price)) return false;
  // Money never goes below zero here: the check above saw at least the price.
  _saveDataManager.SaveAddMoney(-param.price);
  PurchaseProduct(productId);
  return true;
}

void ShopPurchaser::PurchaseProduct(int productId) {
  _saveDataManager.SavePurchaseProduct(productId);
  _shopPlayerDataRepository.Save(productId);
}

void ShopPurchaser::PurchaseCharacter(int productId) {
  // Looked up before anything is written, so that an unknown character records nothing.
  const DefaultProducts& defaults = DefaultsOf(productId);
  PurchaseProduct(productId);
  PurchaseProduct(defaults.clothesProductId);
  PurchaseProduct(defaults.hairProductId);
}

void ShopPurchaser::PurchaseDefaultCloth(int characterProductId) {
  PurchaseProduct(GetDefaultClothProductId(characterProductId));
}

void ShopPurchaser::PurchaseDefaultHair(int characterProductId) {
  PurchaseProduct(GetDefaultHairProductId(characterProductId));
}

void ShopPurchaser::PurchaseDefault() {
  if (IsPurchasable(GameConstants::DefaultCharacterProductId, 0)) {
    PurchaseCharacter(GameConstants::DefaultCharacterProductId);
  }
}

int ShopPurchaser::GetDefaultClothProductId(int characterProductId) {
  return DefaultsOf(characterProductId).clothesProductId;
}

int ShopPurchaser::GetDefaultHairProductId(int characterProductId) {
  return DefaultsOf(characterProductId).hairProductId;
}

}  // namespace larkmoor
