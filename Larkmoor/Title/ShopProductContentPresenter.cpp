/*
 * Drives one shop entry from the player's saved data. Construct hands over the repositories and
 * Awake finds the view; Initialize then fixes the product id, which UpdateView and the tap handler
 * look up afresh in the master data on each call. A tap selects an owned product or buys an
 * affordable one, and sets State::Update so that the next Update raises OnChanged. The picture
 * runs apart from this: ShowPicture builds a portrait request once, and Update repeats the call
 * until the portrait is drawn or has failed.
 */
#include "Larkmoor/Title/ShopProductContentPresenter.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Larkmoor/Title/ShopProductContentView.h"
#include "Packages/SaveStore/SaveStoreErrors.h"
#include "Shared/Localize.h"

namespace larkmoor {

using Category = ShopMasterDataRepository::ShopCategory;

void ShopProductContentPresenter::Construct(PlayerDataRepository& playerDataRepository,
                                            ShopMasterDataRepository& shopMasterDataRepository,
                                            ShopPlayerDataRepository& shopPlayerDataRepository,
                                            ShopUseCase& shopUseCase, SaveDataManager& saveDataManager,
                                            shared::Localize& localize, CharacterLoader& characterLoader,
                                            ShopPurchaser& shopPurchaser) {
  _playerDataRepository = &playerDataRepository;
  _shopMasterDataRepository = &shopMasterDataRepository;
  _shopPlayerDataRepository = &shopPlayerDataRepository;
  _shopUseCase = &shopUseCase;
  _saveDataManager = &saveDataManager;
  _localize = &localize;
  _characterLoader = &characterLoader;
  _shopPurchaser = &shopPurchaser;
}

void ShopProductContentPresenter::Awake() {
  _view = GetComponent<ShopProductContentView>();
  // Added here and not in Initialize, so giving the entry another product does not make one tap
  // run the handler twice.
  if (_view && _view->purchaseButton) _view->purchaseButton->OnClick().Add([this] { OnPurchaseButton(); });
}

// Needs Construct and Awake to have run: without the master data or a view, UpdateView and
// ShowPicture both return with nothing shown.
void ShopProductContentPresenter::Initialize(int productId) {
  _productId = productId;
  // Entries share one template: the button carries the product's id so each can be pressed.
  if (_view && _view->purchaseButton) {
    _view->purchaseButton->GetGameObject().SetName("PurchaseButton_" + std::to_string(productId));
  }
  UpdateView();
  ShowPicture();
}

void ShopProductContentPresenter::Update() {
  // _portrait holds a value only while a portrait is awaited, so an entry that has its picture, or
  // has given up on one, stops at this test.
  if (_portrait) ShowPicture();
  if (_state != State::Update) return;
  // Back to Normal before the event goes out: one tap raises OnChanged once, and a new Update
  // state set by a listener is kept for the following frame instead of being wiped.
  _state = State::Normal;
  OnChanged.Raise();
}

void ShopProductContentPresenter::UpdateView() {
  if (!_shopMasterDataRepository || !_view) return;
  std::optional<Entity_Shop::Param> product = _shopMasterDataRepository->GetProduct(_productId);
  if (!product) {
    engine::Debug::LogError("Error productId= " + std::to_string(_productId) + " is not found");
    return;
  }
  // Stays in use when the category's row is missing, so the entry still gets its price and button.
  std::string nameKey = "defaultKey";
  switch (ShopMasterDataRepository::GetCategoryByString(product->category)) {
    case Category::Character: {
      Entity_Character::Param row;
      if (_shopUseCase->GetCharacter(product->id, row)) nameKey = row.name;
      break;
    }
    case Category::Clothes: {
      Entity_Clothes::Param row;
      if (_shopUseCase->GetClothes(product->id, row)) nameKey = row.name;
      break;
    }
    case Category::Hair: {
      Entity_Hair::Param row;
      // The hair row's color is its text key, where characters and clothes use name.
      if (_shopUseCase->GetHair(product->id, row)) nameKey = row.color;
      break;
    }
  }
  // Stored before UpdateButtonText, because UpdateButtonContent compares the player's money with
  // _price. Set later, the price's colour would be judged by the previous value, 0 on the first
  // call.
  _price = product->price;
  if (_view->priceText) _view->priceText->SetText(std::to_string(product->price));
  if (_view->nameText) _view->nameText->SetText(_localize ? _localize->GetText(nameKey) : nameKey);
  UpdateButtonText(*product);
}

// Works out both flags from stored data. Two ids are in play and must not be mixed: _productId
// names the shop's row and answers the ownership question, while product.id names a row of the
// character, clothes or hair table and is what the player's saved selection holds.
void ShopProductContentPresenter::UpdateButtonText(const Entity_Shop::Param& product) {
  // With no saved player data, the default ids of PlayerData decide what counts as selected.
  const PlayerData playerData = _playerDataRepository->LoadPlayerData().value_or(PlayerData{});
  const bool isPurchased = _shopPlayerDataRepository->IsPurchased(_productId);
  bool isSelected = false;
  switch (ShopMasterDataRepository::GetCategoryByString(product.category)) {
    case Category::Character:
      isSelected = playerData.CharacterId == product.id;
      break;
    case Category::Clothes:
      isSelected = playerData.ClothesId == product.id;
      if (isSelected) engine::Debug::Log("Selected ClothesId=" + std::to_string(playerData.ClothesId));
      break;
    case Category::Hair:
      isSelected = playerData.HairId == product.id;
      break;
  }
  engine::Debug::Log(
      "UpdateButtonText category=" + product.category + ", productId=" + std::to_string(_productId) +
      ", product.id=" + std::to_string(product.id) + ", CharacterId=" + std::to_string(playerData.CharacterId) +
      ", ClothesId=" + std::to_string(playerData.ClothesId) + ", HairId=" + std::to_string(playerData.HairId) + " ");
  UpdateButtonContent(isPurchased, isSelected);
}

void ShopProductContentPresenter::UpdateButtonContent(bool isPurchased, bool isSelected) {
  _owned = isPurchased;
  _selected = isSelected;
  const std::string id = std::to_string(_productId);
  // Selection is tested before ownership, so an owned product in use shows as selected and not as
  // one to choose.
  if (isSelected) {
    _view->HidePrice();
    _view->HideButtonText();
    _view->ShowSelectedButtonText();
    engine::Debug::Log("productId " + id + " 選択中");
  } else if (isPurchased) {
    _view->HidePrice();
    _view->HideButtonText();
    _view->ShowChangeButtonText();
    engine::Debug::Log("productId " + id + " 変更する");
  } else {
    _view->ShowPurchaseButtonText();
    engine::Debug::Log("productId " + id + " 購入する");
  }
  _view->ShowOwnership(isPurchased, isSelected);
  // An owned product counts as affordable whatever the money. Otherwise an exact match is enough:
  // 100 coins cover a price of 100 but not 101. Without a save manager an unowned product counts
  // as not affordable.
  _view->ShowAffordable(isPurchased || (_saveDataManager && _saveDataManager->GetMoney() >= _price));
}

void ShopProductContentPresenter::OnPurchaseButton() {
  if (!_shopMasterDataRepository) return;
  std::optional<Entity_Shop::Param> product = _shopMasterDataRepository->GetProduct(_productId);
  if (!product) return;
  // Asked again at the tap and not taken from _owned, which holds what was last drawn. It comes
  // before the price test, so an owned product is not charged a second time.
  if (_shopPlayerDataRepository->IsPurchased(_productId)) {
    SelectProduct(*product);
    // SelectProduct returns no result, so the refresh follows even when its save failed; the
    // entries then read the stored selection.
    _state = State::Update;
  } else if (_shopPurchaser->IsPurchasable(_productId, product->price)) {
    OnPurchase(*product);
  } else if (_view) {
    // Not enough coins: nothing is bought; the price tells the player why.
    _view->ShakePrice();
  }
}

void ShopProductContentPresenter::OnPurchase(const Entity_Shop::Param& product) {
  // The charge, the product (a character with its clothes and hair) and the new selection are
  // one write: a failure leaves all of them as they were.
  if (!_shopPurchaser->PurchaseAndSelect(product, *_playerDataRepository)) {
    // Returning here skips the preview and the refresh, as nothing stored has changed.
    engine::Debug::LogError("failed purchased");
    return;
  }
  RebuildPreview(product);
  _state = State::Update;
}

// Starts from the loaded record and not a blank one, so the fields that the selection leaves alone
// are written back as they were.
void ShopProductContentPresenter::SelectProduct(const Entity_Shop::Param& product) {
  PlayerData playerData = _playerDataRepository->LoadPlayerData().value_or(PlayerData{});
  ShopPurchaser::SelectProduct(product, playerData);
  try {
    _playerDataRepository->SavePlayerData(playerData);
  } catch (const savestore::SaveFileError&) {
    return;  // the player has been told; the preview keeps what the file holds
  }
  RebuildPreview(product);
}

// The loader gets no product id: it shows the last saved selection, so the save must have
// succeeded before this is called.
void ShopProductContentPresenter::RebuildPreview(const Entity_Shop::Param& product) {
  if (!_characterLoader) return;
  if (ShopMasterDataRepository::GetCategoryByString(product.category) == Category::Hair) {
    _characterLoader->LoadLastHair();
  } else {
    _characterLoader->LoadLastSelectedCharacterFromShop();
  }
}

// Works in two phases. Without a stored request it looks the product up and either shows a swatch
// or fills a request; with one it skips the look-ups and only asks ProductPortraits again.
void ShopProductContentPresenter::ShowPicture() {
  if (!_view || _view->ShowsPicture() || !_shopMasterDataRepository) return;
  if (!_portrait) {
    std::optional<Entity_Shop::Param> product = _shopMasterDataRepository->GetProduct(_productId);
    if (!product) return;
    ProductPortraits::Request request;
    switch (ShopMasterDataRepository::GetCategoryByString(product->category)) {
      case Category::Hair: {
        // Hair shows its own picture as a swatch, drawn or not.
        Entity_Hair::Param hair;
        if (!_shopUseCase->GetHair(product->id, hair)) return;
        try {
          const std::string path =
              CharacterHairChanger::GetCharacterHairTexturePath(static_cast<int>(hair.characterId), hair.color);
          _view->ShowPicture(engine::Resources::Load<engine::Texture>(path), true);
        } catch (const std::exception&) {
          // A character without hair pictures keeps the placeholder.
        }
        // _portrait is still empty here, so Update does not retry a swatch that failed to load.
        return;
      }
      case Category::Character: {
        request.characterId = product->id;
        request.headAndShoulders = true;
        Entity_Clothes::Param clothes;
        try {
          // A character is pictured in its default clothes, whatever the player has on now.
          if (!_shopUseCase->GetClothes(ShopPurchaser::GetDefaultClothesId(product->id), clothes)) return;
        } catch (const std::out_of_range&) {
          return;
        }
        request.clothesPath = clothes.path;
        break;
      }
      case Category::Clothes: {
        Entity_Clothes::Param clothes;
        if (!_shopUseCase->GetClothes(product->id, clothes)) return;
        // The character is the one the outfit belongs to; product->id is a clothes id here.
        request.characterId = clothes.characterId;
        request.clothesPath = clothes.path;
        // The outfit on the student as the player has dressed her hair.
        const PlayerData playerData = _playerDataRepository->LoadPlayerData().value_or(PlayerData{});
        Entity_Hair::Param hair;
        // The saved hair goes with the saved character only. With CharacterId 2 saved, an outfit
        // for character 3 leaves hairColor at its default.
        if (playerData.CharacterId == clothes.characterId && _shopUseCase->GetHair(playerData.HairId, hair)) {
          request.hairColor = hair.color;
        }
        break;
      }
    }
    Entity_Character::Param character;
    // The request is stored only after this last look-up succeeds, so Update never polls with a
    // half-filled one.
    if (!_shopUseCase->GetCharacter(request.characterId, character)) return;
    request.characterPath = character.path;
    _portrait = request;
  }
  ProductPortraits& portraits = ProductPortraits::Current();
  // A null picture means not drawn yet or failed. Only a failure drops the request; otherwise it
  // stays for the next frame.
  if (engine::TexturePtr picture = portraits.Portrait(*_portrait)) {
    _view->ShowPicture(std::move(picture), false);
    _portrait.reset();
  } else if (portraits.Failed(*_portrait)) {
    _portrait.reset();  // the placeholder stays
  }
}

// Reports the cached fields without reading the save file. Until UpdateView has found the product
// they are still 0 and false.
void ShopProductContentPresenter::WriteState(engine::StateWriter& state) const {
  state.Int("productId", _productId);
  state.Bool("owned", _owned);
  state.Bool("selected", _selected);
  state.Int("price", _price);
}

}  // namespace larkmoor
