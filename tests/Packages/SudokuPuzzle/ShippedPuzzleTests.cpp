#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Packages/SudokuPuzzle/PuzzleFile.h"
#include "Packages/SudokuPuzzle/Solver.h"

namespace sudokupuzzle {
namespace {

std::vector<PuzzleEntry> ReadGroup(const std::string& name) {
  const auto contents = PuzzleFile::Read(std::string(LARKMOOR_SOURCE_ASSETS) + "/Sudoku/" + name + ".txt");
  EXPECT_TRUE(contents.problems.empty()) << contents.problems.front();
  return contents.puzzles;
}

// How far a person gets by singles alone: naked singles (a cell with one candidate), and
// with hidden ones too (a digit with one place in a row, column or box). For a puzzle with one
// solution the order of the steps does not matter, so this says whether the technique suffices.
bool SolvedBySingles(Grid grid, bool hiddenToo) {
  const auto candidates = [&](int cell) {
    int mask = 0x3FE;
    for (int other = 0; other < CellCount; ++other) {
      if (ArePeers(cell, other) && grid[other] != 0) mask &= ~(1 << grid[other]);
    }
    return mask;
  };
  for (bool progress = true; progress;) {
    progress = false;
    for (int cell = 0; cell < CellCount; ++cell) {
      const int mask = grid[cell] == 0 ? candidates(cell) : 0;
      if (mask != 0 && (mask & (mask - 1)) == 0) {
        grid[cell] = static_cast<std::uint8_t>(__builtin_ctz(mask));
        progress = true;
      }
    }
    if (progress || !hiddenToo) continue;
    for (int cell = 0; cell < CellCount && !progress; ++cell) {
      if (grid[cell] != 0) continue;
      const int mask = candidates(cell);
      for (int digit = 1; digit <= 9 && !progress; ++digit) {
        if ((mask & (1 << digit)) == 0) continue;
        // Alone in its row, its column or its box?
        for (int unit = 0; unit < 3 && !progress; ++unit) {
          bool alone = true;
          for (int other = 0; other < CellCount && alone; ++other) {
            const bool sameUnit = unit == 0   ? RowOf(other) == RowOf(cell)
                                  : unit == 1 ? ColumnOf(other) == ColumnOf(cell)
                                              : BoxOf(other) == BoxOf(cell);
            if (other != cell && sameUnit && grid[other] == 0 && (candidates(other) & (1 << digit))) alone = false;
          }
          if (alone) {
            grid[cell] = static_cast<std::uint8_t>(digit);
            progress = true;
          }
        }
      }
    }
  }
  for (const auto digit : grid) {
    if (digit == 0) return false;
  }
  return true;
}

class ShippedPuzzleTests : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedPuzzleTests, EveryPuzzleHasExactlyOneSolutionAndItIsTheShippedOne) {
  const auto puzzles = ReadGroup(GetParam());
  EXPECT_GE(puzzles.size(), 200u);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const auto& puzzle = puzzles[i];
    ASSERT_EQ(Solver::CountSolutions(puzzle.givens, 2), 1) << GetParam() << " puzzle " << i;
    EXPECT_EQ(Solver::Solve(puzzle.givens), puzzle.solution) << GetParam() << " puzzle " << i;
    EXPECT_TRUE(seen.insert(GridToString(puzzle.givens)).second) << GetParam() << " repeats puzzle " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, ShippedPuzzleTests, ::testing::Values("Easy", "Medium", "Hard", "Expert"));

TEST(ShippedPuzzleGroupTests, GroupsNeedDifferentTechniques) {
  // Easy: naked singles alone; Medium: hidden singles as well; Hard and Expert: more than
  // singles (Expert also needs guessing, which the unique-solution search above covers).
  const struct {
    const char* group;
    bool nakedSingles;
    bool allSingles;
  } expected[] = {{"Easy", true, true}, {"Medium", false, true}, {"Hard", false, false}, {"Expert", false, false}};
  for (const auto& e : expected) {
    const auto puzzles = ReadGroup(e.group);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      ASSERT_EQ(SolvedBySingles(puzzles[i].givens, false), e.nakedSingles) << e.group << " puzzle " << i;
      ASSERT_EQ(SolvedBySingles(puzzles[i].givens, true), e.allSingles) << e.group << " puzzle " << i;
    }
  }
}

}  // namespace
}  // namespace sudokupuzzle
