#pragma once
/// One entry of the shop: shows its product's name, price and button, and on a tap chooses an
/// owned product, buys one the player can pay for (charge, ownership and selection as one
/// write), or shakes the price. Either change rebuilds the preview character at once and tells
/// the shop on the next frame (OnChanged), which refreshes every entry.
#include <cstdint>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/MasterData/Entity_Shop.h"
#include "Larkmoor/Title/ProductPortraits.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class CharacterLoader;
class PlayerDataRepository;
class SaveDataManager;
class ShopMasterDataRepository;
class ShopPlayerDataRepository;
class ShopProductContentView;
class ShopPurchaser;
class ShopUseCase;

class ShopProductContentPresenter : public engine::Component {
 public:
  enum class State : std::int32_t { Normal = 0, Update = 1 };

  void Construct(PlayerDataRepository& playerDataRepository, ShopMasterDataRepository& shopMasterDataRepository,
                 ShopPlayerDataRepository& shopPlayerDataRepository, ShopUseCase& shopUseCase,
                 SaveDataManager& saveDataManager, shared::Localize& localize, CharacterLoader& characterLoader,
                 ShopPurchaser& shopPurchaser);

  /// Takes the product and shows it.
  void Initialize(int productId);
  /// Name, price and button as the save file says now.
  void UpdateView();
  /// What a tap on the entry's button does.
  void OnPurchaseButton();

  int ProductId() const { return _productId; }
  bool ShowsOwned() const { return _owned; }
  bool ShowsSelected() const { return _selected; }
  State GetState() const { return _state; }
  ShopProductContentView* View() const { return _view.Get(); }

  /// Raised on the frame after a tap bought or chose the product.
  engine::Event<> OnChanged;

  /// "productId", "owned", "selected" and "price", as the entry shows them.
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateButtonText(const Entity_Shop::Param& product);
  void UpdateButtonContent(bool isPurchased, bool isSelected);
  void OnPurchase(const Entity_Shop::Param& product);
  void SelectProduct(const Entity_Shop::Param& product);
  /// The preview shows the saved selection again (the whole character, or only its hair).
  void RebuildPreview(const Entity_Shop::Param& product);
  /// The entry's picture: a hair swatch at once, a portrait once ProductPortraits draws it.
  void ShowPicture();

  engine::Ref<ShopProductContentView> _view;
  PlayerDataRepository* _playerDataRepository = nullptr;
  ShopMasterDataRepository* _shopMasterDataRepository = nullptr;
  ShopPlayerDataRepository* _shopPlayerDataRepository = nullptr;
  ShopUseCase* _shopUseCase = nullptr;
  SaveDataManager* _saveDataManager = nullptr;
  shared::Localize* _localize = nullptr;
  CharacterLoader* _characterLoader = nullptr;
  ShopPurchaser* _shopPurchaser = nullptr;

  int _productId = 0;
  State _state = State::Normal;
  bool _owned = false;
  bool _selected = false;
  int _price = 0;
  std::optional<ProductPortraits::Request> _portrait;
};

}  // namespace larkmoor
