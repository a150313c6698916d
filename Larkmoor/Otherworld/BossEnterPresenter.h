#pragma once
/// The boss gate's yes/no window in the town: yes leaves for the other world, no closes the
/// window. The window's object is the presenter's; the gate's spot shows it while the player
/// stands in it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace larkmoor {

class GameScenePresenter;

class BossEnterView : public engine::Component {
 public:
  engine::Ref<engine::Button> YesButton;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Button> NoButton;   // NOLINT(readability-identifier-naming)
};

class BossEnterPresenter : public engine::Component {
 public:
  void Start() override;

  engine::Ref<BossEnterView> _bossEnterView;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
