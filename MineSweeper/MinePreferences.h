#pragma once
/// The Minesweeper values kept in the preference store: the best time ("BestTime", milliseconds,
/// one for every level) and the three play options of the top screen. Reading never stops the
/// game (a store that cannot be read gives the defaults, logged); a write that fails is logged
/// and told to the player once with the save-failure notice, and the game goes on.
#include <string_view>

namespace minesweeper {

/// The extras a player switches on at the top screen; all off until then.
struct PlayOptions {
  /// Touching an opened number whose flags are all placed opens its other neighbours.
  bool chording = false;
  /// Holding a finger on a covered cell puts or takes away its flag.
  bool longPressFlag = false;
  /// Arrows move a cursor, Space opens, F flags, P pauses, Escape goes to the top screen.
  bool keyboardPlay = false;
  constexpr bool operator==(const PlayOptions&) const = default;
};

class MinePreferences {
 public:
  static constexpr std::string_view BestTimeKey = "BestTime";
  /// The best time while no game has been won.
  static constexpr int NoBestTime = 999999999;
  static constexpr std::string_view ChordingKey = "MineSweeperChording";
  static constexpr std::string_view LongPressFlagKey = "MineSweeperLongPressFlag";
  static constexpr std::string_view KeyboardPlayKey = "MineSweeperKeyboardPlay";

  /// The stored best time, NoBestTime when there is none.
  static int LoadBestTime();
  /// Stores a best time; false when the store refused it.
  static bool SaveBestTime(int milliseconds);

  static PlayOptions LoadOptions();
  /// Stores the three options; false when the store refused them.
  static bool SaveOptions(const PlayOptions& options);
};

}  // namespace minesweeper
