#pragma once
/// Keyboard extras for desktop players in the town: Space punches, Escape goes back to the title.
/// (WASD and the arrow keys drive the on-screen stick itself.)
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class CharacterAction;
class GameScenePresenter;

class DesktopControls : public engine::Component {
 public:
  void Update() override;

  engine::Ref<CharacterAction> _characterAction;
  engine::Ref<GameScenePresenter> _gameScenePresenter;
};

}  // namespace larkmoor
