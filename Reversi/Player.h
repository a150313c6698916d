#pragma once
/// The two sides of a Reversi game; an empty cell is a cell without a Player.
#include <cstdint>

namespace reversi {

/// A side of the game, stored in one byte. Dark moves first.
enum class Player : std::uint8_t {
  Dark = 1,
  Light = 2,
};

/// The side that is not `player`.
constexpr Player Opponent(Player player) { return player == Player::Dark ? Player::Light : Player::Dark; }

}  // namespace reversi
