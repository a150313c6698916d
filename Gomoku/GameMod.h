#pragma once
#include <cstdint>

namespace gomoku {

/// The play mode of a match. None is played like Double; Setting is never chosen by the game.
enum class GameMod : std::int32_t {
  None = 0,
  Single = 1,
  Double = 2,
  Setting = 3,
};

}  // namespace gomoku
