#pragma once
/// A quest spot: whatever body enters its trigger volume hands the spot's quest to Quest, which
/// clears it the first time. The spot shows from a distance whether its quest is still open (a
/// floating sign) or cleared (a flag), tells the coins in a floating message when it pays, and
/// writes {"questId", "progress"} into the scene dump.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class MessagePresenter;
class Quest;
class QuestMasterDataRepository;

class QuestComponent : public engine::Component {
 public:
  using QuestProgress = QuestSaveDataRepository::QuestProgress;

  void Construct(Quest& quest, QuestMasterDataRepository* questMasterDataRepository, shared::Localize* localize);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void WriteState(engine::StateWriter& state) const override;
  QuestProgress Progress() const { return _progress; }
  /// "None", "InProgress" or "Clear".
  static const char* ProgressName(QuestProgress progress);

  int _questId = 0;
  /// A designer's note in the scene (what the spot is for); not read.
  std::string note;  // NOLINT(readability-identifier-naming)
  /// Shown while the quest is open; `_sign` inside it bobs and turns.
  engine::Ref<engine::GameObject> _openMarker;
  engine::Ref<engine::Transform> _sign;
  /// Shown once it is cleared.
  engine::Ref<engine::GameObject> _clearedMarker;
  engine::Ref<MessagePresenter> _messagePresenter;

 protected:
  void Update() override;

 private:
  void Refresh();

  Quest* _quest = nullptr;
  QuestMasterDataRepository* _questMasterDataRepository = nullptr;
  shared::Localize* _localize = nullptr;
  QuestProgress _progress = QuestProgress::None;
  // The records are read when the scene has started (its loader runs on the first frame).
  bool _read = false;
  float _time = 0.0f;
  float _signHeight = 0.0f;
};

}  // namespace larkmoor
