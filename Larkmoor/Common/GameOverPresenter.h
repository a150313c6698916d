#pragma once
/// The game-over panel: its title button leaves for the title scene. The panel's object is the
/// presenter's; the scene shows it when the player's hp runs out.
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

class GameScenePresenter;

/// The panel's controls; its captions are translated when it is made.
class GameOverView : public engine::Component {
 public:
  void Construct(shared::Localize* localize);
  void Awake() override;

  engine::Ref<engine::Button> TitleButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _messageText;
  engine::Ref<engine::Text> _titleButtonText;

 private:
  engine::Ref<shared::Localize> _localize;
};

class GameOverPresenter : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<GameOverView> _view;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
