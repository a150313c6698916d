#pragma once
/// The boss gate's yes/no window in the town: yes leaves for the other world, no closes the
/// window. The window's object is the presenter's; the gate's spot shows it while the player
/// stands in it.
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

/// The window's controls; its captions are translated when it is made.
class BossEnterView : public engine::Component {
 public:
  void Construct(shared::Localize* localize);
  void Awake() override;

  engine::Ref<engine::Button> YesButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Button> NoButton;   // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _dialogText;
  engine::Ref<engine::Text> _yesButtonText;
  engine::Ref<engine::Text> _noButtonText;

 private:
  engine::Ref<shared::Localize> _localize;
};

class BossEnterPresenter : public engine::Component {
 public:
  void Start() override;

  engine::Ref<BossEnterView> _bossEnterView;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
