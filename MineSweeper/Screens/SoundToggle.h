#pragma once
/// The sound switch of the Minesweeper screens: two buttons, one visible at a time. The
/// on-button (shown while the sound is on) turns it off; the off-button turns it on with a click.
/// The switch lives on MineSweeperGameManager, so it carries from screen to screen.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}

namespace minesweeper {

class SoundToggle final : public engine::Component {
 public:
  // Set by the scene description.
  engine::Ref<engine::Button> _soundOnButton;
  engine::Ref<engine::Button> _soundOffButton;

  /// Shows the button that matches the switch (none while hidden) and sets the channel's volume.
  void UpdateSound();
  /// Hides both buttons (while a panel covers the screen) or shows the matching one again.
  void SetHidden(bool hidden);
  void TurnOff();
  void TurnOn();

 protected:
  void Awake() override;

 private:
  bool _hidden = false;
};

}  // namespace minesweeper
