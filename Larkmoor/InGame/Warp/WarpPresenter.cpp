/*
 * Builds the warp panel's list afresh each time it is shown and wires its close button. Show
 * activates the panel and calls Initialize, which empties the list and has CreateButton make one
 * WarpButton per map row. Each button gets the panel's own object and hides it after a warp, so
 * the presenter needs no word back from it.
 */
#include "Larkmoor/InGame/Warp/WarpPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/MasterData/MapMasterDataRepository.h"
#include "Larkmoor/InGame/Warp/WarpButton.h"
#include "Larkmoor/InGame/Warp/WarpPoint.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

// The caption's text is the key and is then overwritten by the result, so the lookup works once;
// Construct must come before, or the key stays on show.
void WarpView::Awake() {
  if (_captionText && _localize) _captionText->SetText(_localize->GetText(_captionText->GetText()));
}

void WarpPresenter::Construct(MapMasterDataRepository& mapMasterDataRepository, shared::Localize* localize) {
  _mapMasterDataRepository = &mapMasterDataRepository;
  _localize = localize;
}

void WarpPresenter::Start() {
  if (!_warpView || !_warpView->CloseButton) return;
  reactive::FromEvent(_warpView->CloseButton->OnClick())
      .Subscribe([this] { GetGameObject().SetActive(false); })
      .AddTo(*this);
}

void WarpPresenter::Show() {
  GetGameObject().SetActive(true);
  Initialize();
}

void WarpPresenter::Initialize() {
  ClearList();
  if (!_mapMasterDataRepository) return;
  for (const Entity_Map::Param& map : _mapMasterDataRepository->GetList()) CreateButton(map.id, map.name);
}

void WarpPresenter::ClearList() {
  auto* content = _content.Get();
  if (!content) return;
  // Out of the list at once: the removal itself waits for the end of the frame, and the list
  // built next must be the only one there.
  const std::vector<engine::Transform*> children = content->Children();
  // Walks a copy because SetParent takes each child out of the content's own list.
  for (engine::Transform* child : children) {
    child->GetGameObject().SetActive(false);
    child->SetParent(nullptr);
    engine::Object::Destroy(&child->GetGameObject());
  }
}

void WarpPresenter::CreateButton(int id, const std::string& name) {
  auto prefab = engine::Resources::Load<engine::Prefab>(ButtonPath);
  if (!prefab || !_content) return;
  engine::GameObject* copy = engine::Instantiate(*prefab, _content.Get());
  // Named after the row, so a press can find it.
  copy->SetName("Warp_" + std::to_string(id));
  copy->GetTransform().SetLocalScale(engine::Vector3(1.0f));
  if (auto* button = copy->GetComponent<WarpButton>()) {
    // An id of 3 makes the button look for marker "W3", whereas the copy itself is named "Warp_3".
    button->Initialize(id, name, _character.Get(), _warpPointHolder.Get(), &GetGameObject(), _localize);
  }
}

}  // namespace larkmoor
