/*
 * Wires the menu's buttons and runs the two questions that can end a match early. Both questions
 * share one dialog reference, so one cannot open over the other. Every Yes leads to LeaveToTitle,
 * which runs once and loads the title scene after the interstitial step.
 */
#include "Reversi/Match/ReversiMenuPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Reversi/Game/ButtonWiring.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/ReversiSoundSettingsPresenter.h"
#include "Reversi/Scenes/ReversiScenes.h"

namespace reversi {

namespace {

const std::string BackToTitleEnglish = "Go back to the title? This match will not be kept.";
const std::string BackToTitleJapanese = "タイトルに戻りますか？\nこの対局は保存されません。";
const std::string SuspendEnglish = "Stop this match and go back to the title?";
const std::string SuspendJapanese = "対局を中断して\nタイトルに戻りますか？";

}  // namespace

void ReversiMenuPresenter::Start() {
  OnClick(_menuButton, *this, [this] {
    PlaySE(SoundConstants::SEName_Decision);
    OpenMenu();
  });
  OnClick(_closeButton, *this, [this] {
    PlaySE(SoundConstants::SEName_Cancel);
    CloseMenu();
  });
  OnClick(_soundSettingsButton, *this, [this] {
    PlaySE(SoundConstants::SEName_Decision);
    OpenSoundSettings();
  });
  OnClick(_backToTitleButton, *this, [this] {
    PlaySE(SoundConstants::SEName_Decision);
    OpenBackToTitleDialog();
  });
  // The menu starts hidden, whatever state the scene left it in.
  if (_menu) _menu->SetActive(false);
}

void ReversiMenuPresenter::OpenMenu() {
  if (_menu) _menu->SetActive(true);
}

void ReversiMenuPresenter::CloseMenu() {
  if (_menu) _menu->SetActive(false);
}

bool ReversiMenuPresenter::IsMenuOpen() const {
  // A menu under a hidden parent counts as closed, even if its own switch is on.
  return _menu && _menu->ActiveInHierarchy();
}

bool ReversiMenuPresenter::IsDialogOpen() const {
  // Nothing in this class resets the reference, so the answer relies on it reading as empty once
  // the dialog is gone.
  return static_cast<bool>(_dialog);
}

void ReversiMenuPresenter::OpenSoundSettings() {
  if (_soundSettings) _soundSettings->Open();
}

void ReversiMenuPresenter::OpenBackToTitleDialog() {
  fennick::DialogPresenter* shared = fennick::DialogPresenter::Instance();
  // A second request while a question is up is dropped, so the first question keeps its handlers.
  if (shared == nullptr || _dialog) return;
  fennick::DialogPresenter* dialog =
      shared->ShowDialog(InLanguage(BackToTitleEnglish, BackToTitleJapanese), fennick::DialogType::YesNo);
  // This comes before the menu closes: if no dialog could be shown, the player still has the menu.
  if (dialog == nullptr) return;
  _dialog = dialog;
  // The question takes the menu's place; No brings the menu back.
  CloseMenu();
  dialog->onYes = [this] {
    PlaySE(SoundConstants::SEName_Decision);
    LeaveToTitle();
  };
  dialog->onNo = [this] {
    PlaySE(SoundConstants::SEName_Cancel);
    OpenMenu();
  };
}

void ReversiMenuPresenter::OpenSuspendDialog() {
  fennick::DialogPresenter* shared = fennick::DialogPresenter::Instance();
  if (shared == nullptr || _dialog) return;
  fennick::DialogPresenter* dialog =
      shared->ShowDialog(InLanguage(SuspendEnglish, SuspendJapanese), fennick::DialogType::YesNo);
  if (dialog == nullptr) return;
  _dialog = dialog;
  // Unlike the question from the menu, this one neither closes the menu first nor opens it on No,
  // so No leaves the menu as it was.
  dialog->onYes = [this] { LeaveToTitle(); };
  dialog->onNo = [] { PlaySE(SoundConstants::SEName_Cancel); };
}

void ReversiMenuPresenter::LeaveToTitle() {
  // The flag is never lowered: leaving ends in a scene load, and a repeated Yes must not start a
  // second one.
  if (_leaving) return;
  _leaving = true;
  CloseMenu();
  // The callback captures nothing, so it does not depend on this presenter still existing when the
  // interstitial step ends.
  fennick::LeaveThroughInterstitial(_interstitial.Get(), [] { engine::SceneManager::LoadScene(TitleScenePath); });
}

}  // namespace reversi
