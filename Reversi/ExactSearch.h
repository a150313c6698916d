#pragma once
/// The computer player's exact search to the end of the game, on bits.
#include <cstdint>

#include "Reversi/BitBoard.h"
#include "Reversi/Board.h"
#include "Reversi/Position.h"

namespace reversi {

/// Solves a position exactly: the final disk margin (own minus opposing disks, empty cells
/// counting for nobody) under perfect play. Negamax with alpha-beta, principal-variation windows,
/// fastest-first and parity move ordering and, for deep solves, a transposition table; the values
/// equal those of a plain full-width minimax.
class ExactSearch {
 public:
  /// A search for boards of `size`; a table is reserved when `empties` makes it pay.
  ExactSearch(int size, int empties);

  /// The margin for the owner of `own`, who is to move; exact when it lies inside
  /// (alpha, beta), otherwise a bound on the side of the window it falls.
  int Solve(bits::Bits own, bits::Bits opp, int alpha, int beta);
  /// The first move in GetMoves order with the greatest value; the side to move must have one.
  Position Root(const Board& board);

  /// Nodes visited so far, for measurements.
  std::uint64_t Nodes() const { return _nodes; }

 private:
  struct Entry {
    bits::Bits own = 0;
    bits::Bits opp = 0;
    std::uint32_t generation = 0;
    std::int8_t lower = 0;
    std::int8_t upper = 0;
    std::int8_t best = -1;
  };

  int SolveDeep(bits::Bits own, bits::Bits opp, int alpha, int beta, int empties);
  int SolveShallow(bits::Bits own, bits::Bits opp, int alpha, int beta, int empties, bool passed);
  int SolveTwo(bits::Bits own, bits::Bits opp, int alpha, int beta, int first, int second);
  int SolveThree(bits::Bits own, bits::Bits opp, int alpha, int beta, bits::Bits empty, bool passed);
  int SolveLast(bits::Bits own, bits::Bits opp, int square) const;
  Entry* Probe(bits::Bits own, bits::Bits opp);
  int Quadrant(int square) const;
  bits::Bits OddQuadrants(bits::Bits empty) const;

  bits::Bits _cells;
  int _cellCount;
  int _half;
  bits::Bits _corners;
  bits::Bits _quadrants[4];
  Entry* _table = nullptr;
  std::uint64_t _tableMask = 0;
  std::uint32_t _generation = 0;
  std::uint64_t _nodes = 0;
};

}  // namespace reversi
