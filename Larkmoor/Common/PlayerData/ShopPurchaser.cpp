#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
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
  try {
    auto transaction = _saveDataManager.BeginTransaction();
    // Money never goes below zero here: the check above saw at least the price.
    _saveDataManager.SaveAddMoney(-param.price);
    PurchaseProduct(productId);
    transaction.Commit();
    return true;
  } catch (const savestore::SaveFileError&) {
    // Nothing was written; the counts in memory go back to what the file holds.
    _shopPlayerDataRepository.Load();
    return false;
  }
}

bool ShopPurchaser::PurchaseAndSelect(const Entity_Shop::Param& product, PlayerDataRepository& playerDataRepository) {
  bool bought = false;
  try {
    auto transaction = _saveDataManager.BeginTransaction();
    if (Purchase(product.productId, product)) {
      if (product.category == ShopMasterDataRepository::characterCategoryString) OnPurchaseCharacter(product.productId);
      PlayerData selection = playerDataRepository.LoadPlayerData().value_or(PlayerData{});
      SelectProduct(product, selection);
      playerDataRepository.SavePlayerData(selection);
      transaction.Commit();
      bought = true;
    }
  } catch (const savestore::SaveFileError&) {
    // Told to the player already; nothing of it was written.
  } catch (...) {
    _shopPlayerDataRepository.Load();
    throw;
  }
  // Whatever did not happen is undone in memory too, now that the transaction has ended.
  if (!bought) _shopPlayerDataRepository.Load();
  return bought;
}

void ShopPurchaser::SelectProduct(const Entity_Shop::Param& product, PlayerData& playerData) {
  switch (ShopMasterDataRepository::GetCategoryByString(product.category)) {
    case ShopMasterDataRepository::ShopCategory::Character:
      playerData.ClothesId = GetDefaultClothesId(product.id);
      playerData.CharacterId = product.id;
      engine::Debug::Log("OnSelectCharacter CharacterId " + std::to_string(playerData.CharacterId));
      return;
    case ShopMasterDataRepository::ShopCategory::Clothes:
      playerData.ClothesId = product.id;
      engine::Debug::Log("OnSelectClothes ClothesId " + std::to_string(playerData.ClothesId));
      return;
    case ShopMasterDataRepository::ShopCategory::Hair:
      playerData.HairId = product.id;
      engine::Debug::Log("OnSelectHair HairId " + std::to_string(playerData.HairId));
      return;
  }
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
  // Free: a save whose money reads as negative still gets it.
  if (!OwnsDefault()) PurchaseCharacter(GameConstants::DefaultCharacterProductId);
}

bool ShopPurchaser::OwnsDefault() {
  // Read first, so that the default is added to what the file holds rather than over it.
  _shopPlayerDataRepository.Load();
  return _shopPlayerDataRepository.IsPurchased(GameConstants::DefaultCharacterProductId);
}

int ShopPurchaser::GetDefaultClothProductId(int characterProductId) {
  return DefaultsOf(characterProductId).clothesProductId;
}

int ShopPurchaser::GetDefaultHairProductId(int characterProductId) {
  return DefaultsOf(characterProductId).hairProductId;
}

int ShopPurchaser::GetDefaultClothesId(int characterId) {
  switch (characterId) {
    case 1:
      return GameConstants::DefaultClothesId_Aoi;
    case 2:
      return GameConstants::DefaultClothesId_Taichi;
    case 3:
      return GameConstants::DefaultClothesId_Satomi;
    case 4:
      return GameConstants::DefaultClothesId_Honoka;
    default:
      throw std::out_of_range("characterId: no character " + std::to_string(characterId));
  }
}

}  // namespace larkmoor
