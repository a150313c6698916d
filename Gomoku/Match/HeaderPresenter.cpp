/*
 * Connects the header and arrow pad buttons to the menu, the undo use case and the board
 * presenter. The handlers are added in Awake but look up their targets when clicked, so a target
 * set later is still found and an absent one is ignored.
 */
#include "Gomoku/Match/HeaderPresenter.h"

#include "Engine/UI/Button.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/BoardPresenter.h"
#include "Gomoku/Match/MenuPresenter.h"
#include "Gomoku/Match/UndoUseCase.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku {

void HeaderPresenter::Awake() {
  if (_menuButton) _menuButton->OnClick().Add([this] { OpenMenu(); });
  if (_undoButton) _undoButton->OnClick().Add([this] { Undo(); });
}

void HeaderPresenter::OpenMenu() {
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Decision, false);
  if (_menu) _menu->Open();
}

void HeaderPresenter::Undo() {
  // The sound comes before the undo is tried, so it does not tell whether a move was taken back.
  if (_sound != nullptr) _sound->PlaySE(GomokuSoundConstants::SEName_Cancel, false);
  if (_undo != nullptr) _undo->UndoForMode();
}

void ArrowPadPresenter::Awake() {
  // The button reference is used only during this call; the handler keeps dx and dy by value.
  auto move = [this](engine::Ref<engine::Button>& button, int dx, int dy) {
    if (button)
      button->OnClick().Add([this, dx, dy] {
        if (_boardPresenter) _boardPresenter->MoveCursor(dx, dy);
      });
  };
  // Up is +1 because y grows upwards on the board, as in BoardView::PointPosition.
  move(_upButton, 0, 1);
  move(_downButton, 0, -1);
  move(_leftButton, -1, 0);
  move(_rightButton, 1, 0);
  if (_placeButton)
    _placeButton->OnClick().Add([this] {
      if (_boardPresenter) _boardPresenter->PlaceAtCursor();
    });
}

void ArrowPadPresenter::Start() {
  // The cursor image goes onto the model's cursor point.
  if (_boardPresenter && _boardPresenter->_level) {
    _boardPresenter->SetCursor(_boardPresenter->_level->StageCursorX(), _boardPresenter->_level->StageCursorY());
  }
}

}  // namespace gomoku
