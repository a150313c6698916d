#pragma once
/// The panel shown once the dragon has fallen: it says so with the quest cleared and its
/// reward, and its town button goes back to the town.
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

class VictoryView : public engine::Component {
 public:
  engine::Ref<engine::Button> TownButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> RewardText;    // NOLINT(readability-identifier-naming)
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
};

}  // namespace larkmoor
