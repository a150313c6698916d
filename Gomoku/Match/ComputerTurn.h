#pragma once
/// The computer's search, kept off the frame: it runs on a worker thread with its own copy of
/// the board and of the computer player, and the frame picks the answer up once it is there.
/// The player's state after the search (the shuffled point order, the random source) is handed
/// back with the answer, so a seeded computer plays the same games as one searching in place.
#include <future>
#include <optional>

#include "Gomoku/GomokuAI.h"
#include "Gomoku/Stage.h"

namespace gomoku {

class ComputerTurn {
 public:
  ComputerTurn() = default;
  ComputerTurn(const ComputerTurn&) = delete;
  ComputerTurn& operator=(const ComputerTurn&) = delete;
  /// Waits for a search still running (a few milliseconds at most).
  ~ComputerTurn() { Cancel(); }

  /// Starts searching `stage` for the side to move (`blackTurn`), with a copy of `ai`.
  void Begin(const NoteGrid& stage, bool blackTurn, const GomokuAI& ai);
  bool IsThinking() const { return _search.valid(); }
  /// The position being searched.
  const NoteGrid& Stage() const { return _stage; }
  bool BlackTurn() const { return _blackTurn; }

  /// The answer once the search is done (waiting for it when `wait`), with `ai` given the
  /// player's state after the search; nothing while it is still thinking or when none runs.
  std::optional<StagePoint> TryTake(GomokuAI& ai, bool wait);
  /// Drops the search (after it has ended).
  void Cancel();

 private:
  struct Answer {
    StagePoint point;
    GomokuAI ai;
  };
  std::future<Answer> _search;
  NoteGrid _stage = EmptyStage();
  bool _blackTurn = false;
};

}  // namespace gomoku
