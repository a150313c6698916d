#pragma once
/// The clip names of the Gomoku sound player.
#include <string_view>

namespace gomoku {

/// Names of the Gomoku sound clips, looked up by the Gomoku sound player.
struct GomokuSoundConstants {
  static constexpr std::string_view SEName_TapStart = "se_tap_start";
  static constexpr std::string_view SEName_Cursor = "cursor1";
  static constexpr std::string_view SEName_Cancel = "cancel2";
  static constexpr std::string_view SEName_Decision = "decision29";
  static constexpr std::string_view SEName_PutStone = "se_put_koma";
  static constexpr std::string_view BGMName_Game = "bgm_game";
  static constexpr std::string_view BGMName_Title = "bgm_title";
  /// The result's jingle, played on the music channel.
  static constexpr std::string_view BGMName_Result = "se_result";
};

}  // namespace gomoku
