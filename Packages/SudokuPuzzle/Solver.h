#pragma once
/// A bitmask backtracking Sudoku solver: solves a grid of givens and counts its solutions up to a
/// cap, which is all a uniqueness check needs. No allocation on the search path.
#include <optional>

#include "Packages/SudokuPuzzle/Grid.h"

namespace sudokupuzzle {

class Solver {
 public:
  /// The number of solutions, counted no further than limit (limit >= 1). Givens that already
  /// clash, or digits outside 0..9, give 0.
  static int CountSolutions(const Grid& givens, int limit = 2);
  /// The first solution found, or none when there is no solution.
  static std::optional<Grid> Solve(const Grid& givens);
  static bool HasUniqueSolution(const Grid& givens) { return CountSolutions(givens, 2) == 1; }
};

}  // namespace sudokupuzzle
