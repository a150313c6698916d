#pragma once
/// The game-over panel: its title button leaves for the title scene. The panel's object is the
/// presenter's; the scene shows it when the player's hp runs out.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace larkmoor {

class GameScenePresenter;

class GameOverView : public engine::Component {
 public:
  engine::Ref<engine::Button> TitleButton;  // NOLINT(readability-identifier-naming): the view's field
};

class GameOverPresenter : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<GameOverView> _view;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
