#pragma once
/// The shop of the title: one category at a time (characters, or the clothes or hair colours of
/// the selected character), an entry per product on sale, built by the entry factory. After a
/// tap bought or chose something, every entry is refreshed on two frames in a row, so each shows
/// the new ownership and selection.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"
#include "Packages/Injection/Container.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class CharacterLoader;
class PlayerDataRepository;
class ShopProductContentPresenter;

class ShopView : public engine::Component {
 public:
  void Construct(ShopMasterDataRepository& shopMasterDataRepository) {
    _shopMasterDataRepository = &shopMasterDataRepository;
  }

  engine::Ref<engine::Button> backButton;  // NOLINT(readability-identifier-naming)
  /// The parent of the entries.
  engine::Ref<engine::Transform> Content;  // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;
  /// The category's name over the list, and the list itself.
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::ScrollRect> _scroll;

 private:
  ShopMasterDataRepository* _shopMasterDataRepository = nullptr;
};

class ShopPresenter : public engine::Component {
 public:
  enum class State : std::int32_t { Normal = 0, UpdateView = 1, UpdateView2 = 2 };
  using ShopCategory = ShopMasterDataRepository::ShopCategory;

  void Construct(inject::Factory<ShopProductContentPresenter>& factory,
                 ShopMasterDataRepository& shopMasterDataRepository, PlayerDataRepository& playerDataRepository,
                 CharacterLoader& characterLoader);

  /// Shows the shop with the category's entries.
  void Show(ShopCategory shopCategory);
  void Hide();
  /// Builds the category's entries again from the table and the saved selection.
  void Initialize(ShopCategory shopCategory);

  const std::vector<engine::Ref<ShopProductContentPresenter>>& Entries() const { return _entries; }
  State GetState() const { return _state; }
  ShopCategory Category() const { return _category; }

  engine::Ref<ShopView> _view;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshEntries();

  inject::Factory<ShopProductContentPresenter>* _factory = nullptr;
  ShopMasterDataRepository* _shopMasterDataRepository = nullptr;
  PlayerDataRepository* _playerDataRepository = nullptr;
  CharacterLoader* _characterLoader = nullptr;
  std::vector<engine::Ref<ShopProductContentPresenter>> _entries;
  State _state = State::Normal;
  ShopCategory _category = ShopCategory::Character;
};

}  // namespace larkmoor
