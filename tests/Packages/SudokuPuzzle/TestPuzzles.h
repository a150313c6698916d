#pragma once
// Puzzles and helpers shared by the Sudoku package's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Packages/SudokuPuzzle/Grid.h"
#include "Packages/SudokuPuzzle/PuzzleFile.h"

namespace sudokupuzzle::testing {

inline const char* ClassicGivens = "530070000600195000098000060800060003400800001700020006060000280000419005000080079";
inline const char* ClassicSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline PuzzleEntry Classic() {
  return {*ParseGrid(ClassicGivens), *ParseGrid(ClassicSolution)};
}

/// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _path = std::filesystem::temp_directory_path() / ("sudokupuzzle-" + std::string(info->test_suite_name()) + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace sudokupuzzle::testing
