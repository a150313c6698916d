#pragma once
/// The Minesweeper top screen: a new game (to the level choice), how to play (a panel that hides
/// the sound switch while it shows), the sound switch and the three play options (chording,
/// long-press to flag, keyboard play), all off until the player switches them on here.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MineSweeper/MineSweeperConstants.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace minesweeper {

class SoundToggle;

class TopUI final : public engine::Component {
 public:
  // Set by the scene description.
  engine::Ref<engine::Button> _newGame;
  engine::Ref<engine::Button> _howToPlay;
  engine::Ref<engine::Button> _htpClose;
  engine::Ref<engine::GameObject> _howToPlayPanel;
  engine::Ref<SoundToggle> _soundToggle;
  engine::Ref<engine::Toggle> _chordingToggle;
  engine::Ref<engine::Toggle> _longPressToggle;
  engine::Ref<engine::Toggle> _keyboardToggle;
  std::string _scenePath = GameSettingsScenePath;

  void NewGame();
  void ShowHowToPlay();
  void CloseHowToPlay();

 protected:
  void Start() override;
  void Update() override;

 private:
  void OptionsChanged();
};

}  // namespace minesweeper
