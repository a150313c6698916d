#pragma once
/// The settings scene "Gomoku/Scenes/GameSettings". Entering it starts from one player on level 1
/// with the person playing black, and drops any suspended match. The player window picks one or
/// two players (two go straight to the match); the game settings window picks the person's
/// colour and the computer's level, and starts.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace gomoku {

class GomokuGameSettings;
class GomokuSaveDataManager;
class GomokuSoundManager;

class GameSettingsPresenter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _playerWindow;
  engine::Ref<engine::Button> _onePlayerButton;
  engine::Ref<engine::Button> _twoPlayerButton;
  engine::Ref<engine::Button> _playerBackButton;

  engine::Ref<engine::GameObject> _gameSettingWindow;
  engine::Ref<engine::Button> _blackButton;
  engine::Ref<engine::Button> _whiteButton;
  /// Levels 1 to 3, in order.
  std::vector<engine::Ref<engine::Button>> _levelButtons;
  engine::Ref<engine::Button> _okButton;
  engine::Ref<engine::Button> _settingBackButton;

  void Construct(GomokuSoundManager& sound, GomokuGameSettings& settings, GomokuSaveDataManager& saves) {
    _sound = &sound;
    _settings = &settings;
    _saves = &saves;
  }

  /// Draws the chosen colour and level (the chosen buttons are marked).
  void Redraw();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Choose(bool playerIsBlack);
  void ChooseLevel(int level);
  void Load(const char* path);
  void ShowWindow(bool gameSettings);

  GomokuSoundManager* _sound = nullptr;
  GomokuGameSettings* _settings = nullptr;
  GomokuSaveDataManager* _saves = nullptr;
  bool _loading = false;
};

}  // namespace gomoku
