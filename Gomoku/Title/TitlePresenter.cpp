/*
 * Handles the title's Start and Continue, with a confirmation between Start and a suspended match.
 * Both ways record in the settings whether the match is to be continued before they load the next
 * scene. The suspend record is only looked at here, not deleted, so answering No leaves it as it
 * was.
 */
#include "Gomoku/Title/TitlePresenter.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"
#include "Gomoku/Scenes/GomokuScenePaths.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void TitlePresenter::Awake() {
  if (_startButton) _startButton->OnClick().Add([this] { OnStart(); });
  if (_continueButton) _continueButton->OnClick().Add([this] { OnContinue(); });
  if (_continueDialog.yesButton)
    _continueDialog.yesButton->OnClick().Add([this] {
      if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
      if (_settings != nullptr) _settings->SetIsContinue(false);
      Load(GameSettingsScenePath);
    });
  if (_continueDialog.noButton)
    _continueDialog.noButton->OnClick().Add([this] {
      if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
      _continueDialog.SetOpen(false);
    });
  // Hides the dialog from the outset; it stays closed until OnStart finds a suspended match.
  _continueDialog.SetOpen(false);
}

void TitlePresenter::Start() {
  // Neither the town's music nor a finished match's goes on over the title.
  if (auto* shared = engine::Runtime::Current().FindObjectOfType<fennick::SoundManager>()) shared->StopBGM();
  if (_sound != nullptr) _sound->StopBGM();
  if (_continueButton) {
    // Without a save manager the button is hidden as well.
    _continueButton->GetGameObject().SetActive(_saves != nullptr && _saves->ExistsContinueData());
  }
}

void TitlePresenter::OnStart() {
  // Once a load has been requested, further clicks make no sound and open no dialog.
  if (_loading) return;
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_TapStart, false);
  if (_saves != nullptr && _saves->ExistsContinueData()) {
    // Nothing is stored yet; the Yes handler sets the flag and loads.
    _continueDialog.SetOpen(true);
    return;
  }
  if (_settings != nullptr) _settings->SetIsContinue(false);
  Load(GameSettingsScenePath);
}

void TitlePresenter::OnContinue() {
  if (_loading) return;
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_TapStart, false);
  if (_settings != nullptr) _settings->SetIsContinue(true);
  Load(MainScenePath);
}

void TitlePresenter::Load(const char* path) {
  if (_loading) return;
  _loading = true;
  engine::SceneManager::LoadScene(path);
}

}  // namespace gomoku
