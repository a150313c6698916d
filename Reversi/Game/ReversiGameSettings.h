#pragma once
/// What the title and settings scenes chose for the next match: who plays which side and the
/// computer's level. Lives for the whole run and is never written to storage.
#include <cstdint>

#include "Reversi/Game/ReversiPreferences.h"
#include "Shared/PersistentSingleton.h"

namespace reversi {

/// Who plays the two sides; dark moves first.
enum class GamePlayMode : std::int32_t {
  /// The person plays dark, the computer light.
  PlayerVSAI = 0,
  /// The computer plays dark, the person light.
  PlayerVSAI_PlayerWhite = 1,
  /// Two people take turns on one device.
  PlayerVSPLayer = 2,
};

/// The number of players picked in the player window (kept for it; the match reads GameMode).
enum class GameMod : std::int32_t { None = 0, Single = 1, Double = 2, Setting = 3 };

/// The computer's levels the level window offers.
inline constexpr int MinLevel = 1;
inline constexpr int MaxLevel = 10;

class ReversiGameSettings final : public shared::PersistentSingleton<ReversiGameSettings> {
 public:
  /// What the settings scene resets when it opens: one player, level 1, the person dark.
  void Initialize();

  GamePlayMode GameMode = GamePlayMode::PlayerVSAI;         // NOLINT(readability-identifier-naming)
  int Level = 1;                                            // NOLINT(readability-identifier-naming)
  ::reversi::GameMod GameMod = ::reversi::GameMod::Single;  // NOLINT(readability-identifier-naming)
  bool PlayerIsBlack = true;                                // NOLINT(readability-identifier-naming)
  bool IsBlackTurn = true;                                  // NOLINT(readability-identifier-naming)
  bool IsContinue = false;                                  // NOLINT(readability-identifier-naming)

  /// The extras of the match, read from the preference store on first use.
  ReversiOptions& Options();

 private:
  bool _optionsLoaded = false;
  ReversiOptions _options;
};

}  // namespace reversi
