// The computer player and move generation beside the plain reference implementation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "Reversi/AI.h"
#include "Reversi/Board.h"
#include "Reversi/ExactSearch.h"
#include "Reversi/Perft.h"
#include "tests/Reversi/Reference/ReferenceAI.h"

namespace {

using reversi::AI;
using reversi::Board;
using reversi::reference::ReferenceAI;
using reversi::reference::ReferenceBoard;

// Fixed positions: `count` boards of `size` with exactly `empties` empty cells and a move for
// the side to move, reached by seeded random play.
std::vector<Board> Positions(int size, int empties, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<Board> result;
  while (static_cast<int>(result.size()) < count) {
    Board b(size);
    while (b.CountEmpty() > empties && !b.IsEnd()) {
      const auto moves = b.GetMoves();
      if (moves.empty()) {
        b = b.Pass();
        continue;
      }
      const auto& m = moves[rng() % moves.size()];
      b = b.Place(m.x, m.z);
    }
    if (!b.IsEnd() && !b.CanMove()) b = b.Pass();
    if (b.CountEmpty() == empties && b.CanMove()) result.push_back(b);
  }
  return result;
}

const std::vector<Board>& Midgame() {
  static const std::vector<Board> boards = [] {
    std::vector<Board> all;
    for (const int empties : {50, 44, 38, 32, 26, 20, 14}) {
      for (const Board& b : Positions(8, empties, 4, static_cast<unsigned>(empties))) all.push_back(b);
    }
    return all;
  }();
  return boards;
}

void ThinkLevel10(benchmark::State& state) {
  for (auto _ : state) {
    for (const Board& b : Midgame()) benchmark::DoNotOptimize(AI::Think(b, 10));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Midgame().size()));
}
BENCHMARK(ThinkLevel10)->Unit(benchmark::kMicrosecond);

void ReferenceThinkLevel10(benchmark::State& state) {
  std::vector<ReferenceBoard> plain;
  for (const Board& b : Midgame()) plain.push_back(ReferenceBoard::From(b));
  const ReferenceAI ai(10);
  for (auto _ : state) {
    for (const ReferenceBoard& b : plain) benchmark::DoNotOptimize(ai.Think(b));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
}
BENCHMARK(ReferenceThinkLevel10)->Unit(benchmark::kMicrosecond);

// The slowest single Think over a set of boards, as a counter.
void ReportWorstThink(benchmark::State& state, const std::vector<Board>& boards, int level) {
  double worst = 0;
  for (auto _ : state) {
    for (const Board& b : boards) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(AI::Think(b, level));
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > worst) worst = ms;
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["worst_ms"] = worst;
}

// 8 x 8, as the match plays: the midgame set and boards with 1 to 9 empty cells, which cover
// every level's exact threshold.
void ThinkWorstCase8(benchmark::State& state) {
  std::vector<Board> boards = Midgame();
  for (int empties = 1; empties <= 9; ++empties) {
    for (const Board& b : Positions(8, empties, 8, static_cast<unsigned>(100 + empties))) boards.push_back(b);
  }
  ReportWorstThink(state, boards, static_cast<int>(state.range(0)));
}
BENCHMARK(ThinkWorstCase8)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// 6 x 6 with 14 empty cells (searched exactly at every level) and 4 x 4 from the start.
void ThinkWorstCaseSmall(benchmark::State& state) {
  std::vector<Board> boards = Positions(6, 14, 16, 614);
  boards.push_back(Board(4));
  ReportWorstThink(state, boards, 10);
}
BENCHMARK(ThinkWorstCaseSmall)->Unit(benchmark::kMillisecond);

// The slowest 6 x 6 boards with 14 empty cells: of 300 seeded ones, these five took longest,
// all close games where few cut-offs come early.
void ThinkHardest6(benchmark::State& state) {
  const std::vector<Board> all = Positions(6, 14, 300, 1);
  std::vector<Board> boards;
  for (const int i : {246, 211, 72, 216, 46}) boards.push_back(all[static_cast<std::size_t>(i)]);
  ReportWorstThink(state, boards, 10);
}
BENCHMARK(ThinkHardest6)->Unit(benchmark::kMillisecond);

void Solve(benchmark::State& state) {
  const int empties = static_cast<int>(state.range(0));
  const std::vector<Board> boards = Positions(8, empties, empties >= 20 ? 4 : 8, static_cast<unsigned>(900 + empties));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    for (const Board& b : boards) {
      reversi::ExactSearch search(8, b.CountEmpty());
      benchmark::DoNotOptimize(search.Root(b));
      nodes += search.Nodes();
    }
  }
  state.counters["positions"] = static_cast<double>(boards.size());
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(Solve)->Arg(9)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

void ReferenceSolve(benchmark::State& state) {
  const int empties = static_cast<int>(state.range(0));
  std::vector<ReferenceBoard> plain;
  for (const Board& b : Positions(8, empties, 8, static_cast<unsigned>(900 + empties))) plain.push_back(ReferenceBoard::From(b));
  for (auto _ : state) {
    for (const ReferenceBoard& b : plain) benchmark::DoNotOptimize(ReferenceAI::SearchTreeDefinitive(b));
  }
}
BENCHMARK(ReferenceSolve)->Arg(9)->Unit(benchmark::kMillisecond);

void Perft9(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(reversi::Perft(Board(), 9));
}
BENCHMARK(Perft9)->Unit(benchmark::kMillisecond);

void ReferencePerft9(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(reversi::reference::ReferencePerft(ReferenceBoard(8), 9));
}
BENCHMARK(ReferencePerft9)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
