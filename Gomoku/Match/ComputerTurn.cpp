/*
 * Holds at most one search in a future: Begin starts it, TryTake collects it or reports that it is
 * not ready, and Cancel waits it out.
 */
#include "Gomoku/Match/ComputerTurn.h"

#include <chrono>
#include <utility>

namespace gomoku {

void ComputerTurn::Begin(const NoteGrid& stage, bool blackTurn, const GomokuAI& ai) {
  Cancel();
  _stage = stage;
  _blackTurn = blackTurn;
  _search = std::async(std::launch::async, [stage, blackTurn, searcher = ai]() mutable {
    const StagePoint point = searcher.Play(stage, blackTurn);
    return Answer{point, std::move(searcher)};
  });
}

std::optional<StagePoint> ComputerTurn::TryTake(GomokuAI& ai, bool wait) {
  if (!_search.valid()) return std::nullopt;
  if (!wait && _search.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  // Taking the result empties the future, so IsThinking is false from here on.
  Answer answer = _search.get();
  ai = std::move(answer.ai);
  return answer.point;
}

void ComputerTurn::Cancel() {
  // A running std::async task cannot be interrupted, so dropping it means waiting for its end.
  if (_search.valid()) _search.wait();
  _search = {};
}

}  // namespace gomoku
