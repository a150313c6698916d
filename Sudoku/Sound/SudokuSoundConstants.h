#pragma once
/// The clip names the Sudoku sound list shares with the other board games; the board itself
/// plays the ids in BoardSounds.
#include <string_view>

namespace sudoku {

struct SudokuSoundConstants {
  static constexpr std::string_view SEName_TapStart = "se_tap_start";  // NOLINT(readability-identifier-naming)
  static constexpr std::string_view SEName_Cursor = "cursor1";         // NOLINT(readability-identifier-naming)
  static constexpr std::string_view SEName_Cancel = "cancel2";         // NOLINT(readability-identifier-naming)
  static constexpr std::string_view SEName_Decision = "decision29";    // NOLINT(readability-identifier-naming)
  static constexpr std::string_view SEName_PutStone = "se_put_koma";   // NOLINT(readability-identifier-naming)
  static constexpr std::string_view BGMName_Game = "bgm_game";         // NOLINT(readability-identifier-naming)
  static constexpr std::string_view BGMName_Title = "bgm_title";       // NOLINT(readability-identifier-naming)
};

}  // namespace sudoku
