/*
 * Runs the settings scene's two windows and writes the choices into the shared settings for the
 * match. Awake resets those settings and drops the suspended match before it hooks up the buttons.
 * A click plays its sound, then stores a choice, switches the window or loads a scene; the marks
 * are redrawn from the settings, since the presenter keeps no copy of the choice. Construct has to
 * run before Awake, or the reset is skipped.
 */
#include "Gomoku/Title/GameSettingsPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"
#include "Gomoku/Scenes/GomokuScenePaths.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {
namespace {

/// A choice button carries a child "Selected" (its mark) shown while it is the choice.
void MarkChoice(engine::Button* button, bool chosen) {
  // A missing button or mark is passed over, so a layout may leave either out.
  if (button == nullptr) return;
  if (engine::Transform* mark = button->GetTransform().Find("Selected")) mark->GetGameObject().SetActive(chosen);
}

}  // namespace

void GameSettingsPresenter::Awake() {
  // A visit to this scene is a new game.
  if (_settings != nullptr) _settings->Initialize();
  if (_saves != nullptr) _saves->DeleteContinueData();

  auto tapStart = [this] {
    if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_TapStart, false);
  };
  auto cancel = [this] {
    if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
  };
  if (_onePlayerButton)
    _onePlayerButton->OnClick().Add([this, tapStart] {
      tapStart();
      if (_settings != nullptr) _settings->SetGameMod(GameMod::Single);
      ShowWindow(true);
    });
  if (_twoPlayerButton)
    _twoPlayerButton->OnClick().Add([this, tapStart] {
      tapStart();
      // No colour or level is asked for on this path, so both keep their current values.
      if (_settings != nullptr) _settings->SetGameMod(GameMod::Double);
      Load(MainScenePath);
    });
  if (_playerBackButton)
    _playerBackButton->OnClick().Add([this, cancel] {
      cancel();
      Load(TitleScenePath);
    });
  if (_blackButton) _blackButton->OnClick().Add([this] { Choose(true); });
  if (_whiteButton) _whiteButton->OnClick().Add([this] { Choose(false); });
  for (std::size_t i = 0; i < _levelButtons.size(); ++i) {
    // The index is captured by value, as the handler runs long after the loop: index 0 chooses
    // level 1, index 2 chooses level 3.
    if (_levelButtons[i]) _levelButtons[i]->OnClick().Add([this, i] { ChooseLevel(static_cast<int>(i) + 1); });
  }
  if (_okButton)
    _okButton->OnClick().Add([this, tapStart] {
      tapStart();
      Load(MainScenePath);
    });
  if (_settingBackButton)
    _settingBackButton->OnClick().Add([this, cancel] {
      cancel();
      ShowWindow(false);
    });
  ShowWindow(false);
}

void GameSettingsPresenter::Start() {
  Redraw();
}

void GameSettingsPresenter::ShowWindow(bool gameSettings) {
  if (_playerWindow) _playerWindow->SetActive(!gameSettings);
  if (_gameSettingWindow) _gameSettingWindow->SetActive(gameSettings);
  // Refreshing on opening makes the marks show the stored choice, also after going back and in
  // again.
  if (gameSettings) Redraw();
}

void GameSettingsPresenter::Choose(bool playerIsBlack) {
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
  if (_settings != nullptr) _settings->SetPlayerIsBlack(playerIsBlack);
  Redraw();
}

void GameSettingsPresenter::ChooseLevel(int level) {
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
  if (_settings != nullptr) _settings->SetLevel(level);
  Redraw();
}

void GameSettingsPresenter::Redraw() {
  if (_settings == nullptr) return;
  MarkChoice(_blackButton.Get(), _settings->PlayerIsBlack());
  MarkChoice(_whiteButton.Get(), !_settings->PlayerIsBlack());
  // A level outside 1..3 marks none.
  for (std::size_t i = 0; i < _levelButtons.size(); ++i) {
    MarkChoice(_levelButtons[i].Get(), _settings->Level() == static_cast<int>(i) + 1);
  }
}

void GameSettingsPresenter::Load(const char* path) {
  // The flag is never cleared, so the first load wins and a second click cannot start another.
  if (_loading) return;
  _loading = true;
  engine::SceneManager::LoadScene(path);
}

}  // namespace gomoku
