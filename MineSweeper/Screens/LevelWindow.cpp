/*
 * Lets the player pick a level or go back, and loads the matching scene. Start connects the
 * buttons, and Escape in Update does the same as the back button while keyboard play is on.
 * ChooseLevel and Back share _leaving, so the first choice wins and later presses do nothing.
 */
#include "MineSweeper/Screens/LevelWindow.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "MineSweeper/MineSweeperConstants.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"
#include "Shared/Localize.h"

namespace minesweeper {

std::string LevelWindow::LevelPicturePath(int level) {
  return "Textures/UI/LevelButton/lv" + std::to_string(level) + "_1";
}

void LevelWindow::Start() {
  for (std::size_t i = 0; i < _levelButtons.size(); ++i) {
    // The level is the index plus one and is captured by value, so the first button keeps 1 after
    // the loop ends; an empty slot is skipped without shifting the others.
    if (_levelButtons[i])
      _levelButtons[i]->OnClick().Add([this, level = static_cast<int>(i) + 1] { ChooseLevel(level); });
  }
  if (_backButton) _backButton->OnClick().Add([this] { Back(); });
  if (_caption) {
    const bool japanese = shared::Localize::GetDeviceLanguage() == shared::Localize::DeviceLanguageJapanese;
    _caption->SetText(japanese ? JapaneseCaption : EnglishCaption);
  }
}

void LevelWindow::Update() {
  const MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  if (settings && settings->Options().keyboardPlay && engine::Input::GetKeyDown(engine::Key::Escape)) Back();
}

void LevelWindow::ChooseLevel(int level) {
  if (_leaving) return;
  _leaving = true;
  // The Minesweeper sound switch holds for this effect of the shared player too.
  const MineSweeperGameManager* manager = MineSweeperGameManager::Instance();
  if (auto* sound = fennick::SoundManager::Instance(); sound && (!manager || manager->IsSoundOn())) {
    sound->PlaySE(DecisionSound);
  }
  // Set before the load so that the game scene finds the chosen level.
  MineSweeperGameSettings::Instance()->SetLevel(level);
  engine::SceneManager::LoadScene(GameScenePath);
}

void LevelWindow::Back() {
  if (_leaving) return;
  _leaving = true;
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->MakeClickSound();
  engine::SceneManager::LoadScene(TopScenePath);
}

}  // namespace minesweeper
