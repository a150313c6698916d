/*
 * Supplies one puzzle as 81-digit strings, row by row with 0 for an empty cell, and as a parsed
 * entry pairing givens with solution.
 */
#pragma once
// Puzzles and helpers shared by the Sudoku package's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Packages/SudokuPuzzle/Grid.h"
#include "Packages/SudokuPuzzle/PuzzleFile.h"
#include "tests/Support/TempFolder.h"

namespace sudokupuzzle::testing {

inline const char* ClassicGivens = "530070000600195000098000060800060003400800001700020006060000280000419005000080079";
inline const char* ClassicSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline PuzzleEntry Classic() {
  // Each ParseGrid result is dereferenced straight away, so both strings must stay valid grids.
  return {*ParseGrid(ClassicGivens), *ParseGrid(ClassicSolution)};
}

using testsupport::TempFolder;

}  // namespace sudokupuzzle::testing
