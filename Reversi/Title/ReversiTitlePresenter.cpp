/*
 * Drives the title screen and the boot scene that leads to it. Start fills in the button pictures
 * and hooks up the presses, while Update steps through a small state machine that starts the
 * music. The two start buttons write the game mode to the shared settings before they request the
 * next scene.
 */
#include "Reversi/Title/ReversiTitlePresenter.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/ReversiPictures.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Scenes/ReversiScenes.h"

namespace reversi {

void ReversiTitlePresenter::Start() {
  if (_vsComputerImage) _vsComputerImage->SetTexture(pictures::Localized(pictures::VsComputer));
  if (_vsPersonImage) _vsPersonImage->SetTexture(pictures::Localized(pictures::VsPerson));
  OnClick(_vsComputerButton, *this, [this] { PressVsComputer(); });
  OnClick(_vsPersonButton, *this, [this] { PressVsPerson(); });
  OnClick(_supportButton, *this, [this] { PressSupport(); });
}

void ReversiTitlePresenter::Update() {
  // One step per frame: the first Update only leaves Initial, the second asks for the music, and
  // Idle then lasts, so the music is requested no more than once.
  switch (_state) {
    case TitleState::Initial:
      _state = TitleState::PlaySound;
      break;
    case TitleState::PlaySound:
      if (auto* sound = fennick::SoundManager::Instance()) sound->PlayBGM(SoundConstants::BGMName_Title, true);
      // Reached even when there is no sound manager, so the request is not tried again.
      _state = TitleState::Idle;
      break;
    case TitleState::Idle:
      break;
  }
}

void ReversiTitlePresenter::PressVsComputer() {
  PlaySE(SoundConstants::SEName_TapStart);
  if (auto* settings = ReversiGameSettings::Instance()) {
    settings->IsContinue = false;
    settings->GameMode = GamePlayMode::PlayerVSAI;
  }
  engine::SceneManager::LoadScene(GameSettingsScenePath);
}

void ReversiTitlePresenter::PressVsPerson() {
  PlaySE(SoundConstants::SEName_TapStart);
  if (auto* settings = ReversiGameSettings::Instance()) settings->GameMode = GamePlayMode::PlayerVSPLayer;
  engine::SceneManager::LoadScene(MainScenePath);
}

void ReversiTitlePresenter::PressSupport() {
  engine::SceneManager::LoadScene(SupportScenePath);
}

void ReversiBoot::Update() {
  // Update can run again before the title has replaced this scene; the flag keeps it to a single
  // load request.
  if (_loading) return;
  _loading = true;
  engine::SceneManager::LoadScene(TitleScenePath);
}

}  // namespace reversi
