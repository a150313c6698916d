#include "Reversi/Perft.h"

namespace reversi {

using bits::Bits;

namespace {

std::uint64_t Count(Bits own, Bits opp, Bits cells, int depth, bool passed) {
  const Bits moves = bits::Moves(own, opp, cells);
  if (moves == 0) {
    // Two passes in a row end the game; a single pass is a ply like any move.
    if (passed || depth == 1) return 1;
    return Count(opp, own, cells, depth - 1, true);
  }
  if (depth == 1) return static_cast<std::uint64_t>(bits::Count(moves));
  std::uint64_t total = 0;
  for (Bits m = moves; m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const Bits flips = bits::Flips(sq, own, opp);
    total += Count(opp & ~flips, own | flips | bits::Bit(sq), cells, depth - 1, false);
  }
  return total;
}

}  // namespace

std::uint64_t Perft(const Board& board, int depth) {
  if (depth <= 0) return 1;
  return Count(board.Disks(board.Turn()), board.Disks(Opponent(board.Turn())), board.Cells(), depth, false);
}

}  // namespace reversi
