/*
 * Rebuilds the list of entries for one category and keeps it up to date after a change. Show
 * activates the panel and calls Initialize, which empties the list and makes the entries through
 * the factory. An entry that reports a change sets _state, and Update then works that off step by
 * step.
 */
#include "Larkmoor/Title/ShopPresenter.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Title/ShopProductContentPresenter.h"
#include "Shared/Localize.h"

namespace larkmoor {

namespace {
/// The caption over each category: the footer button's key.
const char* ShopTitleKey(ShopMasterDataRepository::ShopCategory category) {
  switch (category) {
    case ShopMasterDataRepository::ShopCategory::Character:
      return "TitleCharacterButtonKey";
    case ShopMasterDataRepository::ShopCategory::Clothes:
      return "Clothes";
    case ShopMasterDataRepository::ShopCategory::Hair:
      // Left to the return after the switch, so a value outside the enum gets this caption too.
      break;
  }
  return "Hair";
}
}  // namespace

void ShopPresenter::Construct(inject::Factory<ShopProductContentPresenter>& factory,
                              ShopMasterDataRepository& shopMasterDataRepository,
                              PlayerDataRepository& playerDataRepository, CharacterLoader& characterLoader) {
  _factory = &factory;
  _shopMasterDataRepository = &shopMasterDataRepository;
  _playerDataRepository = &playerDataRepository;
  _characterLoader = &characterLoader;
}

void ShopPresenter::Awake() {
  if (_view && _view->backButton) _view->backButton->OnClick().Add([this] { Hide(); });
}

void ShopPresenter::Show(ShopCategory shopCategory) {
  GetGameObject().SetActive(true);
  Initialize(shopCategory);
}

void ShopPresenter::Hide() {
  GetGameObject().SetActive(false);
}

void ShopPresenter::Initialize(ShopCategory shopCategory) {
  engine::Debug::Log("StorePresenter.Initialize");
  _category = shopCategory;
  _state = State::Normal;
  // The category and state are already set at this point, even if the list cannot be built.
  if (!_view || !_view->Content || !_factory || !_shopMasterDataRepository) return;
  if (_view->_titleText && _view->_localize)
    _view->_titleText->SetText(_view->_localize->GetText(ShopTitleKey(shopCategory)));
  engine::Transform& content = *_view->Content;
  // Out of the list at once (the removal waits for the end of the frame), so the layout and the
  // names see only the new entries.
  const std::vector<engine::Transform*> old = content.Children();
  // Walks the copy, because SetParent(nullptr) changes the children of content during the loop.
  for (engine::Transform* child : old) {
    child->GetGameObject().SetActive(false);
    child->SetParent(nullptr);
    engine::Object::Destroy(&child->GetGameObject());
  }
  _entries.clear();
  // Without saved data a default PlayerData stands in, and its CharacterId picks the products.
  const PlayerData playerData = _playerDataRepository->LoadPlayerData().value_or(PlayerData{});
  for (const Entity_Shop::Param& row : _shopMasterDataRepository->GetProducts(shopCategory, playerData.CharacterId)) {
    // Rows not on sale get no entry at all, so _entries can be shorter than the table's list.
    if (row.condition == static_cast<int>(ShopMasterDataRepository::Condition::NotSale)) continue;
    ShopProductContentPresenter* entry = _factory->Create(&content);
    if (!entry) continue;
    entry->Initialize(row.productId);
    engine::GameObject& object = entry->GetGameObject();
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.SetName(std::to_string(row.productId) + ":ShopProductContent");
    // Only marks the work; the refresh waits for Update, outside the entry's own callback. Several
    // changes before that Update lead to one pair of refreshes.
    entry->OnChanged.Add([this] { _state = State::UpdateView; });
    _entries.emplace_back(entry);
  }
  // Back to the start, or the offset from the previous category would carry over.
  if (_view->_scroll) _view->_scroll->SetScrollOffset(0);
}

void ShopPresenter::Update() {
  switch (_state) {
    case State::Normal:
      return;
    case State::UpdateView:
      RefreshEntries();
      // The second pass runs on the next Update, and after it Normal makes Update idle again.
      _state = State::UpdateView2;
      return;
    case State::UpdateView2:
      RefreshEntries();
      _state = State::Normal;
      return;
  }
}

void ShopPresenter::RefreshEntries() {
  for (const auto& entry : _entries) {
    if (entry) entry->UpdateView();
  }
}

}  // namespace larkmoor
