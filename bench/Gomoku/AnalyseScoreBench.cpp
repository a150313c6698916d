// How long one computer move takes on boards with few, some and nearly all points taken.
#include <benchmark/benchmark.h>

#include "Gomoku/GomokuAI.h"

namespace gomoku {
namespace {

// Colours change every second column and every row, so no line holds five.
GomokuNote PatternAt(int x, int y) {
  return (x / 2 + y) % 2 == 0 ? GomokuNote::Black : GomokuNote::White;
}

NoteGrid EmptyIsh() {
  NoteGrid board = EmptyStage();
  board[7][7] = GomokuNote::Black;
  board[8][8] = GomokuNote::White;
  board[6][8] = GomokuNote::Black;
  return board;
}

// About 60 stones around the middle, as in the middle of a match.
NoteGrid Midgame() {
  NoteGrid board = EmptyStage();
  for (int x = 3; x <= 11; ++x) {
    for (int y = 3; y <= 11; ++y) {
      if ((x * 7 + y * 3) % 4 != 0) board[x][y] = PatternAt(x, y);
    }
  }
  return board;
}

// Fifteen points left empty, scattered.
NoteGrid NearlyFull() {
  NoteGrid board{};
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) board[x][y] = PatternAt(x, y);
  }
  for (int i = 0; i < StageSize; ++i) board[i][(i * 4) % StageSize] = GomokuNote::None;
  return board;
}

void Run(benchmark::State& state, const NoteGrid& board) {
  GomokuAI ai(1);
  ai.SetDifficulty(AIDifficulty::Hard);
  int stones = 0;
  for (const auto& column : board) {
    for (const GomokuNote note : column) stones += note != GomokuNote::None;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ai.AnalyseScore(board, false));
  }
  state.counters["stones"] = stones;
}

void BM_AnalyseScoreEmptyIsh(benchmark::State& state) { Run(state, EmptyIsh()); }
void BM_AnalyseScoreMidgame(benchmark::State& state) { Run(state, Midgame()); }
void BM_AnalyseScoreNearlyFull(benchmark::State& state) { Run(state, NearlyFull()); }

BENCHMARK(BM_AnalyseScoreEmptyIsh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyseScoreMidgame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyseScoreNearlyFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gomoku
