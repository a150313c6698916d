#pragma once
/// What Reversi keeps in the preference store: the player's two volumes (in decibels, shared with
/// the rest of the game) and the match's extras. A write that fails is told to the player with the
/// shared notice and the game goes on with the values in memory.
#include <string>

namespace reversi {

/// The extras of the match beyond the plain game; all off until the player switches them on.
struct ReversiOptions {
  /// A small marker on the square of the last disk placed.
  bool lastMoveMarker = false;
  /// On the person's turn, the square the strongest level would choose glows.
  bool bestMoveHint = false;
  /// Arrows move a cursor square, Enter or Space places, P passes, Escape opens the menu.
  bool keyboardPlay = false;

  bool operator==(const ReversiOptions&) const = default;
};

class ReversiPreferences {
 public:
  static constexpr const char* BGMVolumeKey = "RecordType_BGMVolume";
  static constexpr const char* SEVolumeKey = "RecordType_SEVolume";
  static constexpr const char* LastMoveMarkerKey = "Reversi_LastMoveMarker";
  static constexpr const char* BestMoveHintKey = "Reversi_BestMoveHint";
  static constexpr const char* KeyboardPlayKey = "Reversi_KeyboardPlay";

  /// The stored extras; all off when nothing is stored or the store cannot be read.
  static ReversiOptions LoadOptions();
  /// Stores both volumes (decibels) and the extras. False, with the notice shown, when the store
  /// could not be written.
  static bool SaveSoundSetting(float bgmVolume, float seVolume, const ReversiOptions& options);
};

}  // namespace reversi
