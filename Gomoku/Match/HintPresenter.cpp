/*
 * Finds the highest-rated point for the side to move and keeps the marker on it. LateUpdate
 * compares four values (hint wanted, history length, top stone, side to move) with the stored ones
 * and searches the board again only when one differs. TryGetHint answers from that stored result.
 */
#include "Gomoku/Match/HintPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Gomoku/AIDifficulty.h"
#include "Gomoku/GomokuAI.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/BoardView.h"
#include "Gomoku/Settings/GomokuGameSettings.h"

namespace gomoku {

bool HintPresenter::TryGetHint(StagePoint& point) const {
  if (!_shown) return false;
  point = _point;
  return true;
}

bool HintPresenter::BestPoint(const NoteGrid& stage, bool blackTurn, AIDifficulty difficulty, StagePoint& point) {
  if (stage == EmptyStage()) {
    point = {StageCenter, StageCenter};
    return true;
  }
  // A candidate has to rate above 0, and the strict comparison keeps the earlier of two equals:
  // ratings 5, 9, 9 choose the first 9.
  int best = 0;
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      if (!GomokuAI::IsCandidate(stage, x, y)) continue;
      const int value = GomokuAI::RatePoint(stage, blackTurn, x, y, difficulty);
      if (value > best) {
        best = value;
        point = {x, y};
      }
    }
  }
  return best > 0;
}

void HintPresenter::LateUpdate() {
  if (!_level || !_boardView || !_boardView->_hintMarker || _settings == nullptr || _ai == nullptr) return;
  Level& level = *_level;
  const bool wanted = _settings->ShowHint() && level.GetGameResult() == GameResult::None && !level.IsCPUTurn();
  const std::size_t history = level.UndoStack().size();
  UndoData top{-1, -1, -1};
  level.TryGetLastPosition(top);
  if (wanted == _wanted && history == _history && top == _top && level.BlackTurn() == _blackTurn) return;
  _wanted = wanted;
  _history = history;
  _top = top;
  _blackTurn = level.BlackTurn();
  // When no hint is wanted the search is skipped and _point keeps its old value, so _shown must be
  // checked before _point is used.
  _shown = wanted && BestPoint(level.StageNotes(), level.BlackTurn(), _ai->Difficulty(), _point);
  if (_shown) {
    _boardView->PlaceOn(*_boardView->_hintMarker, _point.x, _point.y);
  } else {
    _boardView->_hintMarker->GetGameObject().SetActive(false);
  }
}

}  // namespace gomoku
