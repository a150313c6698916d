#pragma once
/// The rules of one Gomoku match, free of the engine: the board, whose turn it is, the cursor,
/// the move history and the result. The match scene's Level component wraps it.
#include <utility>
#include <vector>

#include "Gomoku/GameMod.h"
#include "Gomoku/GameResult.h"
#include "Gomoku/Stage.h"
#include "Gomoku/UndoData.h"

namespace gomoku {

class GomokuAI;
class IBoardView;
class IGameSettings;
class ISoundPlayer;
class ISuspendRepository;
class ITurnIndicator;

/// The collaborators of a match; all must outlive it.
struct MatchContext {
  IBoardView& boardView;
  ITurnIndicator& turnIndicator;
  ISoundPlayer& soundPlayer;
  IGameSettings& settings;
  ISuspendRepository& suspendRepository;
  GomokuAI& ai;
};

/// One Gomoku match: black and white alternate, black first, and five or more in a row wins.
class Match {
 public:
  explicit Match(const MatchContext& context);

  /// Begins the match from the settings, or continues the suspended one when one is stored.
  void Start();

  /// Places a stone of the given colour; false, with no effect, on an occupied point.
  /// Throws std::out_of_range for a point off the board.
  bool TryPlayNote(int x, int y, bool isBlack);
  /// Sets the result after the side to move placed on (x, y): a win or, on a full board, a tie.
  void CheckResult(int stageTouchX, int stageTouchY);
  /// No point is empty.
  bool CheckTie() const;
  /// Passes the turn and shows the new side to move.
  void SwitchTurn();
  bool IsCPUTurn() const;
  bool CanUndo() const;
  /// Takes the most recent stone off the board and out of the history; false if there is none.
  /// Neither passes the turn nor touches the board view.
  bool TryUndo();
  /// The most recent stone, left in the history; false and a zeroed record if there is none.
  bool TryGetLastPosition(UndoData& lastPosition) const;
  /// The computer's move when it is its turn in a single-player match.
  void UpdateCPU();
  /// Where the computer plays without searching: the centre on an empty board, and on its first
  /// move while the centre is free; false otherwise (the computer searches).
  bool TryGetComputerOpening(StagePoint& opening) const;
  /// Places the computer's stone on `target` for the side to move and decides the result, shows
  /// the stone and passes the turn (the second half of UpdateCPU, for a search made elsewhere).
  /// False, with no effect, when the point is taken or off the board, or the match is decided.
  bool PlayComputerMove(StagePoint target);

  int StageCursorX() const { return _stageCursorX; }
  int StageCursorY() const { return _stageCursorY; }
  /// Cursor writes are clamped to the board.
  void SetStageCursorX(int x) { _stageCursorX = ClampToStage(x); }
  void SetStageCursorY(int y) { _stageCursorY = ClampToStage(y); }

  const NoteGrid& StageNotes() const { return _stageNotes; }
  void SetStageNotes(const NoteGrid& stageNotes) { _stageNotes = stageNotes; }
  bool BlackTurn() const { return _blackTurn; }
  void SetBlackTurn(bool blackTurn) { _blackTurn = blackTurn; }
  /// No stone has been placed in this match yet.
  bool FirstPlay() const { return _firstPlay; }
  void SetFirstPlay(bool firstPlay) { _firstPlay = firstPlay; }
  bool PlayerIsBlack() const { return _playerIsBlack; }
  void SetPlayerIsBlack(bool playerIsBlack) { _playerIsBlack = playerIsBlack; }
  /// Every placed stone, the most recent at the back.
  const std::vector<UndoData>& UndoStack() const { return _undoStack; }
  void SetUndoStack(std::vector<UndoData> undoStack) { _undoStack = std::move(undoStack); }
  GameResult GetGameResult() const { return _gameResult; }
  void SetGameResult(GameResult gameResult) { _gameResult = gameResult; }
  GameMod GetGameMod() const { return _gameMod; }
  /// A computer takes part.
  bool IsSingle() const { return _isSingle; }

 private:
  bool Restore();
  void InitializeGame(bool restored);
  void ApplyDifficulty();

  MatchContext _context;
  NoteGrid _stageNotes = EmptyStage();
  bool _blackTurn = true;
  bool _playerIsBlack = true;
  bool _firstPlay = true;
  int _stageCursorX = StageCenter;
  int _stageCursorY = StageCenter;
  GameResult _gameResult = GameResult::None;
  std::vector<UndoData> _undoStack;
  GameMod _gameMod = GameMod::None;
  bool _isSingle = false;
};

}  // namespace gomoku
