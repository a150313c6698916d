#pragma once
/// A puzzle file of a group: one puzzle a line, 81 givens digits (0 for an empty cell), a space,
/// then the 81 solution digits. Blank lines and lines starting with '#' are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "Packages/SudokuPuzzle/Grid.h"

namespace sudokupuzzle {

/// One puzzle as shipped: its givens and its solution.
struct PuzzleEntry {
  Grid givens{};
  Grid solution{};
  bool operator==(const PuzzleEntry&) const = default;
};

/// What a puzzle file held: the puzzles it could read and a line for each one it could not.
struct PuzzleFileContents {
  std::vector<PuzzleEntry> puzzles;
  std::vector<std::string> problems;
};

class PuzzleFile {
 public:
  /// Lines that are not a puzzle (bad length or digits, a solution that is not complete, a given
  /// that differs from the solution) are skipped and named in problems; the rest are kept.
  static PuzzleFileContents Parse(std::string_view text, std::string_view sourceName = "");
  /// Reads and parses a file; a file that cannot be read gives no puzzles and one problem.
  static PuzzleFileContents Read(const std::string& path);
  static std::string Format(const std::vector<PuzzleEntry>& puzzles);
};

}  // namespace sudokupuzzle
