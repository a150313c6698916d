#pragma once
/// The Sudoku game's fixed numbers: the mistake limit of each difficulty, the most hints a player
/// can hold and the version shown on the main screen.
#include <string_view>

namespace sudoku {

struct SudokuGameConstants {
  /// Mistake limits by the group's display name ("Easy", "Medium", "Hard", "Expert").
  static constexpr int EasyMissCount = 5;
  static constexpr int NormalMissCount = 4;
  static constexpr int HardMissCount = 3;
  static constexpr int ExpertMissCount = 2;
  /// The limit of a group whose name is none of the four.
  static constexpr int DefaultMissCount = 3;
  static constexpr int HintMaxCount = 5;
  static constexpr std::string_view Version = "1.0.2";

  /// The currency the hint button spends.
  static constexpr const char* HintsCurrencyId = "hints";

  /// The limit for a group's display name (exact, case-sensitive).
  static constexpr int MissLimitFor(std::string_view difficulty) {
    if (difficulty == "Easy") return EasyMissCount;
    if (difficulty == "Medium") return NormalMissCount;
    if (difficulty == "Hard") return HardMissCount;
    if (difficulty == "Expert") return ExpertMissCount;
    return DefaultMissCount;
  }
};

}  // namespace sudoku
