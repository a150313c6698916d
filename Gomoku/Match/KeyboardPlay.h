#pragma once
/// Keyboard play in the match (off unless the player turns it on in the settings): the arrows
/// move the cursor, Enter or Space places a stone, Ctrl+Z undoes as the header's button does, and
/// Escape opens the menu (or closes what is open on top: a confirmation says no, the settings
/// window and the menu close).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace gomoku {

class BoardPresenter;
class GameScene;
class GomokuGameSettings;
class HeaderPresenter;
class MenuPresenter;
class SettingPresenter;

class KeyboardPlay : public engine::Component {
 public:
  engine::Ref<GameScene> _scene;
  engine::Ref<BoardPresenter> _boardPresenter;
  engine::Ref<HeaderPresenter> _header;
  engine::Ref<MenuPresenter> _menu;
  engine::Ref<SettingPresenter> _settingPresenter;

  void Construct(GomokuGameSettings& settings) { _settings = &settings; }

 protected:
  void Update() override;

 private:
  GomokuGameSettings* _settings = nullptr;
};

}  // namespace gomoku
