#include "Gomoku/Match.h"

#include <stdexcept>

#include "Gomoku/GomokuAI.h"
#include "Gomoku/GomokuSoundConstants.h"
#include "Gomoku/IBoardView.h"
#include "Gomoku/IGameSettings.h"
#include "Gomoku/ISoundPlayer.h"
#include "Gomoku/ISuspendRepository.h"
#include "Gomoku/ITurnIndicator.h"

namespace gomoku {
namespace {

GameResult WinOf(bool black) {
  return black ? GameResult::BlackWin : GameResult::WhiteWin;
}

}  // namespace

Match::Match(const MatchContext& context) : _context(context) {}

void Match::Start() {
  const bool restored = Restore();
  _gameMod = _context.settings.GameMod();
  if (_gameMod == GameMod::Double) _playerIsBlack = true;
  if (_gameMod == GameMod::Single) _playerIsBlack = _context.settings.PlayerIsBlack();
  _context.ai.Init(StageSize);
  InitializeGame(restored);
  SetStageCursorX(StageCenter);
  SetStageCursorY(StageCenter);
  if (_gameMod == GameMod::Single) ApplyDifficulty();
}

bool Match::Restore() {
  if (!_context.suspendRepository.ExistsContinueData()) return false;
  const SuspendedMatch record = _context.suspendRepository.Load();
  _context.settings.SetLevel(record.level);
  _context.settings.SetPlayerIsBlack(record.playerIsBlack);
  _context.settings.SetGameMod(record.gameMod);
  _blackTurn = record.blackTurn;
  _firstPlay = record.firstPlay;
  _stageNotes = record.stageNotes;
  // The record lists the most recent stone first; the history keeps it at the back.
  _undoStack.assign(record.undoStack.rbegin(), record.undoStack.rend());
  NoteGrid shown = EmptyStage();
  for (const UndoData& entry : record.undoStack) {
    // A damaged record must not make the view index off its board; the entry stays in the
    // history, where undo clamps it.
    if (!IsOnStage(entry.x, entry.y)) continue;
    _context.boardView.SetStone(entry.x, entry.y, entry.IsBlack());
    shown[entry.x][entry.y] = NoteOf(entry.IsBlack());
  }
  // Stones of the board that an older record's history does not hold are on the board all the
  // same: they are shown too, so that no point is taken without a stone on it.
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      const GomokuNote note = _stageNotes[x][y];
      if (note != GomokuNote::None && shown[x][y] == GomokuNote::None) {
        _context.boardView.SetStone(x, y, note == GomokuNote::Black);
      }
    }
  }
  return true;
}

void Match::InitializeGame(bool restored) {
  _gameResult = GameResult::None;
  _isSingle = _context.settings.GameMod() == GameMod::Single;
  if (restored) return;
  _firstPlay = true;
  _blackTurn = true;
  _stageNotes = EmptyStage();
  _undoStack.clear();
}

void Match::ApplyDifficulty() {
  switch (_context.settings.Level()) {
    case 1:
      _context.ai.SetDifficulty(AIDifficulty::Easy);
      break;
    case 2:
      _context.ai.SetDifficulty(AIDifficulty::Normal);
      break;
    case 3:
      _context.ai.SetDifficulty(AIDifficulty::Hard);
      break;
    default:
      break;
  }
}

bool Match::TryPlayNote(int x, int y, bool isBlack) {
  if (!IsOnStage(x, y)) throw std::out_of_range("Gomoku point off the board");
  if (_stageNotes[x][y] != GomokuNote::None) return false;
  _context.soundPlayer.PlaySE(GomokuSoundConstants::SEName_PutStone, false);
  _stageNotes[x][y] = NoteOf(isBlack);
  _undoStack.push_back({x, y, isBlack ? 0 : 1});
  _context.boardView.UpdateLastStone();
  return true;
}

void Match::CheckResult(int stageTouchX, int stageTouchY) {
  if (GomokuAI::CheckWin(_stageNotes, _blackTurn, stageTouchX, stageTouchY)) {
    _gameResult = WinOf(_blackTurn);
    return;
  }
  if (CheckTie()) _gameResult = GameResult::Tie;
}

bool Match::CheckTie() const {
  for (const auto& column : _stageNotes) {
    for (const GomokuNote note : column) {
      if (note == GomokuNote::None) return false;
    }
  }
  return true;
}

void Match::SwitchTurn() {
  _blackTurn = !_blackTurn;
  _context.turnIndicator.SwitchTurn(_blackTurn);
}

bool Match::IsCPUTurn() const {
  return _isSingle && _blackTurn != _playerIsBlack;
}

bool Match::CanUndo() const {
  return !_undoStack.empty();
}

bool Match::TryUndo() {
  if (_undoStack.empty()) return false;
  const UndoData top = _undoStack.back();
  _undoStack.pop_back();
  _stageNotes[ClampToStage(top.x)][ClampToStage(top.y)] = GomokuNote::None;
  return true;
}

bool Match::TryGetLastPosition(UndoData& lastPosition) const {
  if (_undoStack.empty()) {
    lastPosition = {};
    return false;
  }
  lastPosition = _undoStack.back();
  return true;
}

void Match::UpdateCPU() {
  // A decided match takes no more stones, whoever asks.
  if (_gameResult != GameResult::None) return;
  if (!IsCPUTurn()) return;
  StagePoint target;
  if (!TryGetComputerOpening(target)) target = _context.ai.Play(_stageNotes, _blackTurn);
  PlayComputerMove(target);
}

bool Match::TryGetComputerOpening(StagePoint& opening) const {
  const bool centreFree = _stageNotes[StageCenter][StageCenter] == GomokuNote::None;
  // On an empty board the search has no candidate at all and would answer the corner.
  const bool empty = _stageNotes == EmptyStage();
  // Should a restored record claim a first move while the centre is taken, searching beats
  // retrying an occupied point every frame.
  if (!empty && !(_firstPlay && centreFree)) return false;
  opening = {StageCenter, StageCenter};
  return true;
}

bool Match::PlayComputerMove(StagePoint target) {
  if (_gameResult != GameResult::None || !IsOnStage(target.x, target.y)) return false;
  if (!TryPlayNote(target.x, target.y, _blackTurn)) return false;
  if (GomokuAI::CheckWin(_stageNotes, _blackTurn, target.x, target.y)) {
    _gameResult = WinOf(_blackTurn);
  } else if (CheckTie()) {
    _gameResult = GameResult::Tie;
  }
  _context.boardView.SetStone(target.x, target.y, _blackTurn);
  SwitchTurn();
  _firstPlay = false;
  return true;
}

}  // namespace gomoku
