#pragma once
/// The match's menu: close, sound settings, back to title, suspend and undo, the last three
/// behind a yes/no confirmation over the menu. Suspend stores the match and leaves for the title
/// (the title then offers to continue it); back to title leaves and drops any suspended match;
/// undo takes moves back as the header's undo does. A suspend that could not be saved keeps the
/// match on screen (the player has been told).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Gomoku/Common/ConfirmView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace gomoku {

class GomokuRepository;
class GomokuSoundManager;
class Level;
class SettingPresenter;
class TitleLeaver;
class UndoUseCase;

class MenuPresenter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _menu;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _soundSettingButton;
  engine::Ref<engine::Button> _backToTitleButton;
  engine::Ref<engine::Button> _suspendButton;
  engine::Ref<engine::Button> _menuUndoButton;
  ConfirmView _backToTitleDialog;
  ConfirmView _suspendDialog;
  ConfirmView _undoDialog;
  engine::Ref<SettingPresenter> _settingPresenter;
  engine::Ref<Level> _level;
  engine::Ref<TitleLeaver> _leaver;

  void Construct(GomokuSoundManager& sound, GomokuRepository& repository, UndoUseCase& undo) {
    _sound = &sound;
    _repository = &repository;
    _undo = &undo;
  }

  void Open();
  void Close();
  bool IsOpen() const;
  /// The confirmation on top, if any.
  ConfirmView* OpenDialog();
  /// Answers the confirmation on top (the keyboard's Escape says no).
  void AnswerNo();

 protected:
  void Awake() override;

 private:
  void OpenDialog(ConfirmView& dialog);
  void CloseDialog(ConfirmView& dialog);
  void Suspend();
  void BackToTitle();
  void UndoConfirmed();

  GomokuSoundManager* _sound = nullptr;
  GomokuRepository* _repository = nullptr;
  UndoUseCase* _undo = nullptr;
};

}  // namespace gomoku
