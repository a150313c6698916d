#pragma once
/// A mini-game's gate in the town: its yes/no window (shown by the gate's spot while the player
/// stands there). Yes keeps where the player stands and that a mini-game is being visited, and
/// leaves for the gate's entry scene behind the loading display; no closes the window.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class GameScenePresenter;

/// The window's controls; its texts are set in the scene as lookup keys and replaced by their
/// texts when the view is created.
class MiniGameView : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<engine::GameObject> _loadingView;
  engine::Ref<engine::Slider> _loadingSlider;
  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::Text> _dialogText;
  engine::Ref<engine::Text> _yesButtonText;
  engine::Ref<engine::Text> _noButtonText;
  engine::Ref<shared::Localize> _localize;
};

class MiniGamePresenter : public engine::Component {
 public:
  void Start() override;
  void Yes();
  void No();

  engine::Ref<MiniGameView> _view;
  std::string _scenePath;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
  engine::Ref<engine::GameObject> _playerCharacter;
};

}  // namespace larkmoor
