#pragma once
/// Boards for the Reversi tests: drawn as text, or reached by random play.
#include <random>
#include <string>
#include <vector>

#include "Reversi/Board.h"

namespace reversi::testing {

/// A board drawn as one string per z (top to bottom), one character per x: 'X' dark, 'O' light,
/// anything else empty.
inline Board Drawn(const std::vector<std::string>& rows, Player turn) {
  const int size = static_cast<int>(rows.size());
  bits::Bits dark = 0;
  bits::Bits light = 0;
  for (int z = 0; z < size; ++z) {
    for (int x = 0; x < size; ++x) {
      const char c = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
      if (c == 'X') dark |= bits::Bit(bits::Square(x, z));
      if (c == 'O') light |= bits::Bit(bits::Square(x, z));
    }
  }
  return Board::FromBits(size, dark, light, turn);
}

/// A position reached from the start of a board of `size` by `plies` random moves or passes,
/// stopping early at the end of the game.
inline Board RandomlyPlayed(std::mt19937& rng, int size, int plies) {
  Board board(size);
  for (int i = 0; i < plies && !board.IsEnd(); ++i) {
    const auto moves = board.GetMoves();
    if (moves.empty()) {
      board = board.Pass();
      continue;
    }
    const auto& m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
    board = board.Place(m.x, m.z);
  }
  return board;
}

}  // namespace reversi::testing
