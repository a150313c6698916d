/*
 * Opens the missions list and fills it with one entry per quest, each made by the injected factory
 * and placed under Content. Show activates the panel and calls Initialize, which discards the old
 * entries before creating new ones in table order. The back button only deactivates the panel, so
 * the old entries stay until the next opening replaces them.
 */
#include "Larkmoor/Title/MissionPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Title/MissionContentPresenter.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void MissionView::Awake() {
  // The caption's key is overwritten by the text found for it, so the lookup can be done only once
  // per caption.
  if (_captionText && _localize) _captionText->SetText(_localize->GetText(_captionText->GetText()));
}

void MissionPresenter::Construct(inject::Factory<MissionContentPresenter>& factory,
                                 QuestMasterDataRepository& questMasterDataRepository,
                                 QuestSaveDataRepository& questSaveDataRepository, shared::Localize* localize) {
  _factory = &factory;
  _questMasterDataRepository = &questMasterDataRepository;
  _questSaveDataRepository = &questSaveDataRepository;
  _localize = localize;
}

void MissionPresenter::Awake() {
  // _bound is set only once the button exists, so a repeated call adds no second subscription,
  // while a call made too early can be followed by one that binds.
  if (_bound || !_view || !_view->backButton) return;
  _bound = true;
  reactive::FromEvent(_view->backButton->OnClick())
      .Subscribe([this] { GetGameObject().SetActive(false); })
      .AddTo(*this);
}

void MissionPresenter::Show() {
  GetGameObject().SetActive(true);
  Initialize();
}

void MissionPresenter::Initialize() {
  auto* content = Content.Get();
  if (!content) return;
  // Out of the list at once: the removal waits for the end of the frame, and the new entries
  // must be the only ones there.
  const std::vector<engine::Transform*> children = content->Children();
  // Walks a copy of the list, because SetParent(nullptr) takes each child out of the one Content
  // holds.
  for (engine::Transform* child : children) {
    child->GetGameObject().SetActive(false);
    child->SetParent(nullptr);
    engine::Object::Destroy(&child->GetGameObject());
  }
  // Cleared before the check below, so Entries never keeps references to the entries just
  // destroyed.
  _entries.clear();
  if (!_factory || !_questMasterDataRepository) return;
  for (const Entity_Quest::Param& quest : _questMasterDataRepository->GetQuestList()) {
    MissionContentPresenter* entry = _factory->Create(content);
    if (!entry) continue;
    entry->Initialize(quest.id);
    engine::GameObject& object = entry->GetGameObject();
    object.GetTransform().SetLocalScale(engine::Vector3(1.0f));
    // The id makes the names unique: quest 3 gives "3:MissionProductContent" and
    // "PurchaseButton_3".
    object.SetName(std::to_string(quest.id) + ":MissionProductContent");
    if (entry->_view && entry->_view->purchaseButton) {
      entry->_view->purchaseButton->GetGameObject().SetName("PurchaseButton_" + std::to_string(quest.id));
    }
    _entries.emplace_back(entry);
  }
  // Applied once, after the last entry is in, so the positions take the whole list into account.
  if (auto* layout = content->GetGameObject().GetComponent<engine::VerticalLayoutGroup>()) layout->Apply();
}

}  // namespace larkmoor
