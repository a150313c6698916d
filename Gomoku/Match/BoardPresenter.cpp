/*
 * Turns taps, cursor moves and place requests into changes of the match model, and shows the
 * outcome on the board view. The cursor is written into the level first and then drawn from the
 * level's own values. A stone goes the same way: PlaceAtCursor asks the level to play it, and only
 * an accepted move is drawn, checked for a result and followed by the change of turn. Once the
 * match is decided, ShowFinalPosition reads the last move back from the level to ring the winning
 * line.
 */
#include "Gomoku/Match/BoardPresenter.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Gomoku/GomokuAI.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/ISoundPlayer.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/BoardView.h"

namespace gomoku {

void BoardPresenter::Awake() {
  if (!_boardView) return;
  BoardView& view = *_boardView;
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      StonePresenter* stone = view.StoneAt(x, y);
      if (stone == nullptr) continue;
      if (engine::Button* button = stone->_button.Get()) {
        button->SetInteractable(true);
        // The point is captured by value, so each button keeps its own x and y after the loops
        // have moved on.
        button->OnClick().Add([this, x, y] { OnStoneTapped(x, y); });
      }
      stone->Show(StonePicture::Empty);
    }
  }
  if (view._cursor) view._cursor->GetGameObject().SetActive(false);
  if (view._lastStoneMarker) view._lastStoneMarker->GetGameObject().SetActive(false);
  if (view._hintMarker) view._hintMarker->GetGameObject().SetActive(false);
  for (auto& marker : view._lineMarkers) {
    if (marker) marker->GetGameObject().SetActive(false);
  }
}

void BoardPresenter::Start() {
  // Awake has hidden both markers, and PlaceOn shows them again here: the last-stone marker only
  // if the level has a last position, the cursor whenever there is a level.
  UpdateLastStone();
  if (_level) SetCursor(_level->StageCursorX(), _level->StageCursorY());
}

void BoardPresenter::SetStone(int x, int y, bool isBlack) {
  engine::Debug::Log("SetStone (x,y)=(" + std::to_string(x) + "," + std::to_string(y) +
                     " black=" + (isBlack ? "True" : "False") + ")");
  if (!_boardView) return;
  if (StonePresenter* stone = _boardView->StoneAt(x, y)) {
    stone->Show(isBlack ? StonePicture::BlackStone : StonePicture::WhiteStone);
    stone->GetGameObject().SetActive(true);
  }
}

void BoardPresenter::RemoveStone(int x, int y) {
  // A point off the board is ignored, because StoneAt answers null for it.
  if (_boardView) _boardView->Show(x, y, StonePicture::Empty);
}

void BoardPresenter::UpdateLastStone() {
  if (!_boardView || !_boardView->_lastStoneMarker || !_level) return;
  engine::Image& marker = *_boardView->_lastStoneMarker;
  UndoData last;
  if (_level->TryGetLastPosition(last)) {
    _boardView->PlaceOn(marker, last.x, last.y);
  } else {
    marker.GetGameObject().SetActive(false);
  }
}

void BoardPresenter::SetCursor(int x, int y) {
  if (_boardView && _boardView->_cursor) _boardView->PlaceOn(*_boardView->_cursor, x, y);
}

void BoardPresenter::OnStoneTapped(int x, int y) {
  if (!_level) return;
  Level& level = *_level;
  if (level.StageCursorX() != x || level.StageCursorY() != y) {
    if (_sound) _sound->PlaySE(GomokuSoundConstants::SEName_Cursor, false);
    level.SetStageCursorX(x);
    level.SetStageCursorY(y);
    SetCursor(level.StageCursorX(), level.StageCursorY());
    return;
  }
  if (StonePresenter* stone = _boardView ? _boardView->StoneAt(x, y) : nullptr) {
    engine::Debug::Log(stone->GetGameObject().Name());
  }
  PlaceAtCursor();
}

void BoardPresenter::MoveCursor(int dx, int dy) {
  if (!_level) return;
  Level& level = *_level;
  if (_sound) _sound->PlaySE(GomokuSoundConstants::SEName_Cursor, false);
  level.SetStageCursorX(level.StageCursorX() + dx);
  level.SetStageCursorY(level.StageCursorY() + dy);
  // The requested cursor can lie off the board, for example 0 + -1 = -1 at the left edge. Reading
  // the values back from the level draws what it kept, not what was asked for.
  SetCursor(level.StageCursorX(), level.StageCursorY());
}

void BoardPresenter::ShowFinalPosition() {
  if (!_boardView || !_level) return;
  if (_boardView->_cursor) _boardView->_cursor->GetGameObject().SetActive(false);
  UndoData last;
  if (!_level->TryGetLastPosition(last) || !IsOnStage(last.x, last.y)) return;
  const NoteGrid& stage = _level->StageNotes();
  const bool black = last.IsBlack();
  constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& [dx, dy] : Directions) {
    // Each count includes the last stone itself, so 1 is taken off both and added once to the sum.
    // With the last stone at x = 5 in a row from x = 3 to x = 7, the counts are 3 and 3, ahead and
    // behind are 2 and 2, and 2 + 2 + 1 = 5 passes the test.
    const int ahead = GomokuAI::GetCombleNum(stage, black, last.x, last.y, dx, dy) - 1;
    const int behind = GomokuAI::GetCombleNum(stage, black, last.x, last.y, -dx, -dy) - 1;
    if (ahead + behind + 1 < 5) continue;
    std::size_t ring = 0;
    // Walks the line from its far end behind the last stone to its far end ahead, steps -2 to 2 in
    // that example. The second condition stops the walk when the ring images run out.
    for (int step = -behind; step <= ahead && ring < _boardView->_lineMarkers.size(); ++step, ++ring) {
      if (engine::Image* marker = _boardView->_lineMarkers[ring].Get()) {
        _boardView->PlaceOn(*marker, last.x + step * dx, last.y + step * dy);
      }
    }
    // The first direction with a long enough line ends the search, so a stone that completes two
    // lines has one of them ringed.
    return;
  }
}

bool BoardPresenter::PersonMayPlace() const {
  return _level && _level->GetGameResult() == GameResult::None && !_level->IsCPUTurn();
}

bool BoardPresenter::PlaceAtCursor() {
  // While the computer is to move (its search may take a few frames) a stone placed here would
  // be played for its colour.
  if (!PersonMayPlace()) return false;
  Level& level = *_level;
  const int x = level.StageCursorX();
  const int y = level.StageCursorY();
  // The colour is read once, before SwitchTurn, so that the model and the picture get the same
  // one.
  const bool black = level.BlackTurn();
  if (!level.TryPlayNote(x, y, black)) return false;
  SetStone(x, y, black);
  // PersonMayPlace reads both the result and the turn, so these two calls close the board to
  // further stones after a deciding move or while the computer is to move.
  level.CheckResult(x, y);
  level.SwitchTurn();
  level.SetFirstPlay(false);
  return true;
}

}  // namespace gomoku
