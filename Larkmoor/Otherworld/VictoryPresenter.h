#pragma once
/// The panel shown once the dragon has fallen: it says so with the reward, and its town button
/// goes back to the town.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace larkmoor {

class GameScenePresenter;

class VictoryView : public engine::Component {
 public:
  engine::Ref<engine::Button> TownButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> RewardText;    // NOLINT(readability-identifier-naming)
};

class VictoryPresenter : public engine::Component {
 public:
  static constexpr const char* TownPath = "Larkmoor/Scenes/InGame";

  void Awake() override;

  engine::Ref<VictoryView> _view;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
