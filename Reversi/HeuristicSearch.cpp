/*
 * Searches moves on bitboards to a limited depth. Root tries each move of the side to move, has
 * Value score the resulting position and subtracts the move's openness penalty. Value calls itself
 * with the turn handed over; its player argument stays the root's side throughout, so scores are
 * from that side's view and are maximised or minimised rather than negated.
 */
#include "Reversi/HeuristicSearch.h"

#include <climits>

#include "Reversi/AI.h"
#include "Reversi/Evaluation.h"

namespace reversi {

using bits::Bit;
using bits::Bits;

HeuristicSearch::HeuristicSearch(int size) : _size(size), _cells(bits::CellMask(size)) {}

int HeuristicSearch::Value(Bits player, Bits other, bool playerToMove, int recursion, int alpha, int beta) const {
  for (;;) {
    const Bits mover = playerToMove ? player : other;
    const Bits waiter = playerToMove ? other : player;
    const Bits moves = bits::Moves(mover, waiter, _cells);
    // The end of the game is tested before the depth limit, so a finished game gets its result
    // even when recursion is 0.
    if (moves == 0 && bits::Moves(waiter, mover, _cells) == 0) {
      // A drawn end scores like a lost one.
      return bits::Count(player) > bits::Count(other) ? AI::GotMove : AI::ShittyMove;
    }
    if (recursion <= 0) return Evaluation::Evaluate(player, other, _size);
    if (moves == 0) {
      playerToMove = !playerToMove;
      // A pass adds 1 - 1 = 0 when passes are free and 0 - 1 = -1 otherwise. Two passes cannot
      // follow each other, because the other side was just found to have a move.
      recursion += (AI::DontDecreaseRecursionOnPass ? 1 : 0) - 1;
      continue;
    }
    if (playerToMove) {
      int best = INT_MIN;
      // m & (m - 1) clears the lowest set bit, so squares are tried from the lowest up.
      for (Bits m = moves; m != 0; m &= m - 1) {
        const int sq = bits::LowestSquare(m);
        const Bits flips = bits::Flips(sq, player, other);
        const int v = Value(player | flips | Bit(sq), other & ~flips, false, recursion - 1, alpha, beta);
        if (v > best) {
          best = v;
          if (best > alpha) alpha = best;
          // Further moves could only raise this value, and the minimising side above already has
          // something as good for it.
          if (alpha >= beta) break;
        }
      }
      return best;
    }
    int best = INT_MAX;
    for (Bits m = moves; m != 0; m &= m - 1) {
      const int sq = bits::LowestSquare(m);
      const Bits flips = bits::Flips(sq, other, player);
      const int v = Value(player & ~flips, other | flips | Bit(sq), true, recursion - 1, alpha, beta);
      if (v < best) {
        best = v;
        if (best < beta) beta = best;
        if (alpha >= beta) break;
      }
    }
    return best;
  }
}

Position HeuristicSearch::Root(const Board& board, int guaranteedRecursion) const {
  const Bits own = board.Disks(board.Turn());
  const Bits opp = board.Disks(Opponent(board.Turn()));
  int best = INT_MIN;
  Position choice{0, 0};
  for (Bits m = bits::Moves(own, opp, _cells); m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const int penalty = Evaluation::OpennessFactor * Evaluation::Openness(sq, own, opp, _cells);
    const Bits flips = bits::Flips(sq, own, opp);
    // Only a child worth more than best + penalty can become the choice, so that is its window.
    const int alpha = best == INT_MIN ? INT_MIN : best + penalty;
    const int v = Value(own | flips | Bit(sq), opp & ~flips, false, guaranteedRecursion - 1, alpha, INT_MAX);
    // With best 10 and penalty 4 alpha is 14: a child worth 14 gives 10 and is refused, one worth
    // 15 makes best 11. The strict test keeps the first of equal moves.
    if (v - penalty > best) {
      best = v - penalty;
      choice = {bits::SquareX(sq), bits::SquareZ(sq)};
    }
  }
  return choice;
}

}  // namespace reversi
