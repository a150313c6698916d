#pragma once
/// The computer player's depth-limited minimax on bits, with alpha-beta pruning.
#include "Reversi/BitBoard.h"
#include "Reversi/Board.h"
#include "Reversi/Position.h"

namespace reversi {

/// Depth-limited search whose values equal those of a plain full-width minimax: the window only
/// skips subtrees that cannot change a value, and the root keeps the first of equal moves.
class HeuristicSearch {
 public:
  explicit HeuristicSearch(int size);

  /// The value for the owner of `player`; `playerToMove` says whose turn it is.
  int Value(bits::Bits player, bits::Bits other, bool playerToMove, int recursion, int alpha, int beta) const;
  /// The root move: the first with the strictly greatest value minus its weighted openness.
  /// The side to move must have a legal move.
  Position Root(const Board& board, int guaranteedRecursion) const;

 private:
  int _size;
  bits::Bits _cells;
};

}  // namespace reversi
