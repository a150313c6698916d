/*
 * Joins a trigger volume in the scene to the quest logic and shows the outcome. An entry passes
 * _questId to Quest, rereads the progress through Refresh and shows a message if coins were paid.
 * Update makes the first read if no entry has done so, then animates the sign. Construct must
 * supply the Quest, as entries and Refresh do nothing without it.
 */
#include "Larkmoor/InGame/Quest/QuestComponent.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/Message/MessagePresenter.h"
#include "Larkmoor/InGame/Quest/Quest.h"
#include "Shared/Localize.h"

namespace larkmoor {

void QuestComponent::Construct(Quest& quest, QuestMasterDataRepository* questMasterDataRepository,
                               shared::Localize* localize) {
  _quest = &quest;
  _questMasterDataRepository = questMasterDataRepository;
  _localize = localize;
}

const char* QuestComponent::ProgressName(QuestProgress progress) {
  switch (progress) {
    case QuestProgress::None:
      return "None";
    case QuestProgress::InProgress:
      return "InProgress";
    case QuestProgress::Clear:
      return "Clear";
  }
  return "None";
}

void QuestComponent::OnTriggerEnter(engine::Collider& /*other*/) {
  if (!_quest) return;
  const std::optional<int> paid = _quest->OnTriggerEnter(_questId);
  // Runs even when nothing was paid, so the markers match the record after a repeat visit or a
  // failed save too.
  Refresh();
  if (!paid || !_messagePresenter) return;
  std::string name;
  if (_questMasterDataRepository) {
    if (auto row = _questMasterDataRepository->GetQuest(_questId)) name = row->name;
  }
  // The row's name doubles as a text key: without a Localize the key itself is shown, and without
  // a row only the coins are.
  if (_localize && !name.empty()) name = _localize->GetText(name);
  _messagePresenter->Show(name + "  +" + std::to_string(*paid));
}

void QuestComponent::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (_quest) _quest->OnCollisionEnter(_questId);
}

void QuestComponent::Refresh() {
  if (!_quest) return;
  _read = true;
  // A record in progress reads as None here, because IsClear answers only yes or no.
  _progress = _quest->IsClear(_questId) ? QuestProgress::Clear : QuestProgress::None;
  const bool cleared = _progress == QuestProgress::Clear;
  if (_openMarker && _openMarker->ActiveSelf() == cleared) _openMarker->SetActive(!cleared);
  if (_clearedMarker && _clearedMarker->ActiveSelf() != cleared) _clearedMarker->SetActive(cleared);
}

void QuestComponent::Update() {
  if (!_read) {
    Refresh();
    if (_sign) _signHeight = _sign->LocalPosition().y;
  }
  engine::Transform* sign = _sign.Get();
  if (!sign || !sign->GetGameObject().ActiveInHierarchy()) return;
  // The sign bobs and turns, so it catches the eye across the town.
  _time += engine::Time::DeltaTime();
  engine::Vector3 position = sign->LocalPosition();
  // Swings 0.15 either side of the resting height, once in about 2.6 seconds (2 pi / 2.4).
  position.y = _signHeight + 0.15f * std::sin(_time * 2.4f);
  sign->SetLocalPosition(position);
  // Turns 60 degrees a second: at 7 seconds, 420 degrees wrap to 60.
  sign->SetLocalEulerAngles({0.0f, std::fmod(_time * 60.0f, 360.0f), 0.0f});
}

void QuestComponent::WriteState(engine::StateWriter& state) const {
  state.Int("questId", _questId);
  state.String("progress", ProgressName(_progress));
}

}  // namespace larkmoor
