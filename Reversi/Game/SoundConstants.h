#pragma once
/// The clips Reversi plays through the shared sound player.
namespace reversi {

struct SoundConstants {
  /// The start buttons of the title and settings scenes.
  static constexpr const char* SEName_TapStart = "se_tap_start";  // NOLINT(readability-identifier-naming)
  /// Moving the keyboard cursor.
  static constexpr const char* SEName_Cursor = "cursor1";  // NOLINT(readability-identifier-naming)
  /// Closing a menu or a dialog.
  static constexpr const char* SEName_Cancel = "cancel2";  // NOLINT(readability-identifier-naming)
  /// Confirming buttons.
  static constexpr const char* SEName_Decision = "decision29";  // NOLINT(readability-identifier-naming)
  /// Every disk placed.
  static constexpr const char* SEName_PutStone = "se_put_koma";  // NOLINT(readability-identifier-naming)
  static constexpr const char* BGMName_Game = "bgm_game";        // NOLINT(readability-identifier-naming)
  static constexpr const char* BGMName_Title = "bgm_title";      // NOLINT(readability-identifier-naming)
  static constexpr const char* BGMName_Result = "bgm_result";    // NOLINT(readability-identifier-naming)
};

/// Plays an effect once on the shared sound player, if there is one.
void PlaySE(const char* name);

}  // namespace reversi
