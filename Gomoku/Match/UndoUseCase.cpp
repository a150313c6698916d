/*
 * Takes stones off the board view and the match history together, then settles the turn and the
 * last-stone marker.
 */
#include "Gomoku/Match/UndoUseCase.h"

#include "Gomoku/Level.h"
#include "Gomoku/Match/BoardPresenter.h"

namespace gomoku {

bool UndoUseCase::TakeBackTop() {
  UndoData top;
  if (!_level.TryGetLastPosition(top)) return false;
  // The view needs the top stone's coordinates, so they are read before TryUndo drops the entry.
  _boardPresenter.RemoveStone(top.x, top.y);
  return _level.TryUndo();
}

bool UndoUseCase::Undo() {
  if (!TakeBackTop()) return false;
  _level.SwitchTurn();
  _boardPresenter.UpdateLastStone();
  return true;
}

bool UndoUseCase::UndoVSCPU() {
  if (_level.UndoStack().size() < 2 || _level.IsCPUTurn()) return false;
  for (int i = 0; i < 2; ++i) {
    // Two stones go, one of each side, so the turn is not switched.
    TakeBackTop();
    _boardPresenter.UpdateLastStone();
  }
  return true;
}

bool UndoUseCase::UndoForMode() {
  return _level.IsSingle() ? UndoVSCPU() : Undo();
}

}  // namespace gomoku
