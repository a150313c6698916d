#pragma once
/// The panel shown once the dragon has fallen: it says so with the quest cleared and its
/// reward, and its town button goes back to the town.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace shared {
class Localize;
}

namespace larkmoor {

class DefeatQuest;
class GameScenePresenter;

/// The panel's controls; its captions are translated when it is made.
class VictoryView : public engine::Component {
 public:
  void Construct(shared::Localize* localize);
  void Awake() override;

  engine::Ref<engine::Button> TownButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> RewardText;    // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _townButtonText;

 private:
  engine::Ref<shared::Localize> _localize;
};

class VictoryPresenter : public engine::Component {
 public:
  static constexpr const char* TownPath = "Larkmoor/Scenes/InGame";

  void Construct(DefeatQuest& defeatQuest, shared::Localize* localize) {
    _defeatQuest = &defeatQuest;
    _localize = localize;
  }
  void Awake() override;
  /// The moment the dragon falls: clears the defeat quests and writes what they paid.
  void OnEnemyDefeated();

  engine::Ref<VictoryView> _view;
  engine::Ref<GameScenePresenter> _gameScenePresenter;

 private:
  DefeatQuest* _defeatQuest = nullptr;
  shared::Localize* _localize = nullptr;
  std::string _pendingReward;
};

}  // namespace larkmoor
