// Solving and uniqueness checking over a whole puzzle group's file, with qqwing's uniqueness
// check beside it for scale. Run: sudokupuzzle_bench --benchmark_filter=Group
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <qqwing.hpp>
#include <string>

#include "Packages/SudokuPuzzle/PuzzleFile.h"
#include "Packages/SudokuPuzzle/Solver.h"

namespace sudokupuzzle {
namespace {

// The range argument 0 to 3 of the group benchmarks indexes this array for both the file name and
// the label: 2 reads Sudoku/Hard.txt and reports "Hard". A new group also needs a larger `loaded`
// and a wider DenseRange.
const char* const Groups[] = {"Easy", "Medium", "Hard", "Expert"};

// Reads a group's file on the first request and keeps the puzzles until the process ends, so the
// returned reference stays valid and callers that fetch it before their loop leave the parsing
// untimed.
const std::vector<PuzzleEntry>& GroupPuzzles(int group) {
  static std::array<std::vector<PuzzleEntry>, 4> loaded;
  if (loaded[group].empty()) {
    const auto contents = PuzzleFile::Read(std::string(LARKMOOR_SOURCE_ASSETS) + "/Sudoku/" + Groups[group] + ".txt");
    loaded[group] = contents.puzzles;
    // An empty vector also means "not read yet", and without puzzles the uniqueness check would
    // pass as 0 == 0.
    if (loaded[group].empty()) std::abort();
  }
  return loaded[group];
}

void BM_SolveGroup(benchmark::State& state) {
  const auto& puzzles = GroupPuzzles(static_cast<int>(state.range(0)));
  state.SetLabel(Groups[state.range(0)]);
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) benchmark::DoNotOptimize(Solver::Solve(puzzle.givens));
  }
  // One item is one puzzle, so rates compare between groups of different sizes.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK(BM_SolveGroup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_UniquenessGroup(benchmark::State& state) {
  const auto& puzzles = GroupPuzzles(static_cast<int>(state.range(0)));
  state.SetLabel(Groups[state.range(0)]);
  for (auto _ : state) {
    int unique = 0;
    // Two solutions already disprove uniqueness, so the count is capped there; each unique puzzle
    // adds 1.
    for (const auto& puzzle : puzzles) unique += Solver::CountSolutions(puzzle.givens, 2) == 1;
    if (unique != static_cast<int>(puzzles.size())) state.SkipWithError("a puzzle is not unique");
    benchmark::DoNotOptimize(unique);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK(BM_UniquenessGroup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_QqwingUniquenessGroup(benchmark::State& state) {
  const auto& puzzles = GroupPuzzles(static_cast<int>(state.range(0)));
  state.SetLabel(Groups[state.range(0)]);
  // Converted before the timed loop, because setPuzzle takes a pointer to mutable ints.
  std::vector<std::array<int, CellCount>> grids;
  for (const auto& puzzle : puzzles) {
    std::array<int, CellCount> grid{};
    for (int i = 0; i < CellCount; ++i) grid[i] = puzzle.givens[i];
    grids.push_back(grid);
  }
  for (auto _ : state) {
    int unique = 0;
    for (auto& grid : grids) {
      // A new board for each puzzle, so its construction is part of the measured time.
      qqwing::SudokuBoard board;
      board.setPuzzle(grid.data());
      unique += board.hasUniqueSolution();
    }
    benchmark::DoNotOptimize(unique);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK(BM_QqwingUniquenessGroup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_UniquenessEmptyGrid(benchmark::State& state) {
  // The worst start for a capped count: nothing given, two solutions to find.
  const Grid empty{};
  for (auto _ : state) benchmark::DoNotOptimize(Solver::CountSolutions(empty, 2));
}
// One grid an iteration instead of a group, hence microseconds.
BENCHMARK(BM_UniquenessEmptyGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sudokupuzzle
