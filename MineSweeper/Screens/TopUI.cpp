/*
 * Handles the buttons and option toggles of the top screen. Start connects them, stops the shared
 * background music and copies the stored options into the toggles. From then on the data flows the
 * other way: a changed toggle runs OptionsChanged, which builds a full set of options from all
 * three and hands it to the settings. Update reads the same settings, so Escape closes the
 * how-to-play panel only while keyboard play is on.
 */
#include "MineSweeper/Screens/TopUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Screens/SoundToggle.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"

namespace minesweeper {

void TopUI::Start() {
  if (_newGame) _newGame->OnClick().Add([this] { NewGame(); });
  if (_howToPlay) _howToPlay->OnClick().Add([this] { ShowHowToPlay(); });
  if (_htpClose) _htpClose->OnClick().Add([this] { CloseHowToPlay(); });
  if (_soundToggle) _soundToggle->UpdateSound();
  if (_howToPlayPanel) _howToPlayPanel->SetActive(false);
  // The town's music does not play over the game.
  MinePuzzleSoundManager::StopBGM();

  MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  settings->LoadOptions();
  const PlayOptions& options = settings->Options();
  for (const auto& [toggle, on] :
       {std::pair{_chordingToggle.Get(), options.chording}, std::pair{_longPressToggle.Get(), options.longPressFlag},
        std::pair{_keyboardToggle.Get(), options.keyboardPlay}}) {
    if (!toggle) continue;
    // Set without a notification, and with the handler added only afterwards, so filling in the
    // stored values does not run OptionsChanged.
    toggle->SetIsOnWithoutNotify(on);
    toggle->OnValueChanged().Add([this](bool) { OptionsChanged(); });
  }
}

void TopUI::Update() {
  const MineSweeperGameSettings* settings = MineSweeperGameSettings::Instance();
  if (!settings || !settings->Options().keyboardPlay) return;
  // Without the ActiveSelf test, Escape would play the click even with the panel closed.
  if (_howToPlayPanel && _howToPlayPanel->ActiveSelf() && engine::Input::GetKeyDown(engine::Key::Escape)) {
    CloseHowToPlay();
  }
}

void TopUI::NewGame() {
  engine::SceneManager::LoadScene(_scenePath);
}

void TopUI::ShowHowToPlay() {
  if (_howToPlayPanel) _howToPlayPanel->SetActive(true);
  if (_soundToggle) _soundToggle->SetHidden(true);
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->MakeClickSound();
}

void TopUI::CloseHowToPlay() {
  if (_howToPlayPanel) _howToPlayPanel->SetActive(false);
  if (_soundToggle) _soundToggle->SetHidden(false);
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->MakeClickSound();
}

// Replaces the whole set rather than the one option that changed. A toggle that is not set counts
// as off.
void TopUI::OptionsChanged() {
  PlayOptions options;
  options.chording = _chordingToggle && _chordingToggle->IsOn();
  options.longPressFlag = _longPressToggle && _longPressToggle->IsOn();
  options.keyboardPlay = _keyboardToggle && _keyboardToggle->IsOn();
  MineSweeperGameSettings::Instance()->SetOptions(options);
  if (MinePuzzleSoundManager* sound = MinePuzzleSoundManager::Instance()) sound->MakeClickSound();
}

}  // namespace minesweeper
