/*
 * Polls for key presses each frame and passes them to the linked action and scene presenter; a key
 * whose link is unset does nothing.
 */
#include "Larkmoor/InGame/Character/DesktopControls.h"

#include "Engine/Input/Input.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"

namespace larkmoor {

void DesktopControls::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space) && _characterAction) _characterAction->Attack();
  if (engine::Input::GetKeyDown(engine::Key::Escape) && _gameScenePresenter) {
    _gameScenePresenter->NextTitle().Forget(_gameScenePresenter.Get());
  }
}

}  // namespace larkmoor
