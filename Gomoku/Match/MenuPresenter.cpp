/*
 * Wires the menu's buttons once in Awake and shows or hides the menu, its three confirmations and
 * the settings window. The buttons for title, suspend and undo only open a confirmation; the yes
 * buttons carry the action out. Suspend saves through the repository before it asks the leaver for
 * the title, while undo goes through the use case and then closes the menu.
 */
#include "Gomoku/Match/MenuPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/SettingPresenter.h"
#include "Gomoku/Match/TitleLeaver.h"
#include "Gomoku/Match/UndoUseCase.h"
#include "Gomoku/Save/GomokuRepository.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void MenuPresenter::Awake() {
  auto decide = [this] {
    if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
  };
  // A button that is not set in the scene is skipped, so its action is simply not offered.
  auto on = [](engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->OnClick().Add(std::move(action));
  };
  on(_closeButton, [this, decide] {
    decide();
    Close();
  });
  on(_soundSettingButton, [this, decide] {
    decide();
    if (_settingPresenter) _settingPresenter->Open();
  });
  on(_backToTitleButton, [this, decide] {
    decide();
    OpenDialog(_backToTitleDialog);
  });
  on(_suspendButton, [this, decide] {
    decide();
    OpenDialog(_suspendDialog);
  });
  on(_menuUndoButton, [this, decide] {
    decide();
    OpenDialog(_undoDialog);
  });
  on(_backToTitleDialog.yesButton, [this] { BackToTitle(); });
  on(_suspendDialog.yesButton, [this] { Suspend(); });
  on(_undoDialog.yesButton, [this] { UndoConfirmed(); });
  for (ConfirmView* dialog : {&_backToTitleDialog, &_suspendDialog, &_undoDialog}) {
    // The captured pointer refers to a member of this presenter, so it is good for as long as the
    // presenter lives.
    on(dialog->noButton, [this, dialog] {
      if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
      CloseDialog(*dialog);
    });
    dialog->SetOpen(false);
  }
  if (_menu) _menu->SetActive(false);
}

void MenuPresenter::Open() {
  if (_menu) _menu->SetActive(true);
}

void MenuPresenter::Close() {
  // The confirmations are closed as well, or one left open would be there again the next time the
  // menu opens.
  for (ConfirmView* dialog : {&_backToTitleDialog, &_suspendDialog, &_undoDialog}) CloseDialog(*dialog);
  // With false the settings window goes without its sound and without writing the volumes to the
  // preferences.
  if (_settingPresenter) _settingPresenter->Close(false);
  if (_menu) _menu->SetActive(false);
}

bool MenuPresenter::IsOpen() const {
  return _menu && _menu->ActiveSelf();
}

ConfirmView* MenuPresenter::OpenDialog() {
  for (ConfirmView* dialog : {&_backToTitleDialog, &_suspendDialog, &_undoDialog}) {
    if (dialog->IsOpen()) return dialog;
  }
  return nullptr;
}

void MenuPresenter::AnswerNo() {
  if (ConfirmView* dialog = OpenDialog()) {
    if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
    CloseDialog(*dialog);
  }
}

void MenuPresenter::OpenDialog(ConfirmView& dialog) {
  dialog.SetOpen(true);
}

void MenuPresenter::CloseDialog(ConfirmView& dialog) {
  dialog.SetOpen(false);
}

void MenuPresenter::Suspend() {
  // Once the scene is being left, a further yes must not write the record again.
  if (!_level || _repository == nullptr || (_leaver && _leaver->IsLeaving())) return;
  if (!_repository->Save(_level->Model())) {
    // Nothing was stored: leaving now would lose the match.
    CloseDialog(_suspendDialog);
    return;
  }
  // False keeps the record that was just saved; true would discard it before the title loads.
  if (_leaver) _leaver->Leave(false);
}

void MenuPresenter::BackToTitle() {
  if (_leaver) _leaver->Leave(true);
}

void MenuPresenter::UndoConfirmed() {
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
  if (_undo != nullptr) _undo->UndoForMode();
  // The player asked to see the position again: the menu goes with the confirmation.
  Close();
}

}  // namespace gomoku
