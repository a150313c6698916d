#include <gtest/gtest.h>

#include <string>

#include "Packages/SudokuPuzzle/Solver.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

using testing::ClassicGivens;
using testing::ClassicSolution;

TEST(SolverTests, SolvesAKnownPuzzle) {
  const auto solution = Solver::Solve(*ParseGrid(ClassicGivens));
  ASSERT_TRUE(solution.has_value());
  EXPECT_EQ(GridToString(*solution), ClassicSolution);
  EXPECT_TRUE(Solver::HasUniqueSolution(*ParseGrid(ClassicGivens)));
}

TEST(SolverTests, CountsSolutionsUpToTheLimit) {
  // Rows 0 and 3, columns 3 and 4 of the classic solution hold 6 7 / 7 6 in two boxes: blanking
  // them leaves exactly two solutions.
  Grid rectangle = *ParseGrid(ClassicSolution);
  for (int cell : {3, 4, 30, 31}) rectangle[cell] = 0;
  Grid clash = *ParseGrid(ClassicGivens);
  clash[1] = 5;  // a second 5 in row 0
  Grid badDigit = *ParseGrid(ClassicGivens);
  badDigit[2] = 12;

  struct Case {
    const char* name;
    Grid grid;
    int limit;
    int expected;
  };
  const Case cases[] = {
      {"unique", *ParseGrid(ClassicGivens), 2, 1},
      {"complete grid", *ParseGrid(ClassicSolution), 2, 1},
      {"unique rectangle", rectangle, 2, 2},
      {"unique rectangle, high limit", rectangle, 10, 2},
      {"empty grid, capped at 2", Grid{}, 2, 2},
      {"empty grid, capped at 5", Grid{}, 5, 5},
      {"clashing givens", clash, 2, 0},
      {"digit out of range", badDigit, 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Solver::CountSolutions(c.grid, c.limit), c.expected) << c.name;
  }
  EXPECT_FALSE(Solver::Solve(clash).has_value());
  EXPECT_FALSE(Solver::HasUniqueSolution(rectangle));
}

TEST(SolverTests, UnsolvableWithoutAClashHasNoSolution) {
  // Row 0 leaves only 9 for its last cell, but column 8 already has a 9.
  Grid grid{};
  for (int column = 0; column < 8; ++column) grid[column] = static_cast<std::uint8_t>(column + 1);
  grid[8 + 9 * 4] = 9;
  EXPECT_EQ(Solver::CountSolutions(grid), 0);
}

}  // namespace
}  // namespace sudokupuzzle
