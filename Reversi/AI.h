#pragma once
/// The Reversi computer player: a shallow minimax with a positional evaluation for most of the
/// game and an exact search to the end once few cells remain empty. Its strength is `Level`.
///
/// It is deterministic: for a position and a level, Think always returns the same move, the one
/// a plain full-width minimax would return (among equal moves the first in GetMoves order). The
/// searches prune with alpha-beta and order moves internally, which changes how fast the answer
/// is found but never the answer or any value.
#include <cstdint>

#include "Reversi/Board.h"
#include "Reversi/Player.h"
#include "Reversi/Position.h"

namespace reversi {

/// The searches and level tables of the computer player; stateless apart from `Level`.
class AI {
 public:
  static constexpr double SearchDefinitiveThreshold4 = 0.0;
  static constexpr double SearchDefinitiveThreshold6 = 0.6;
  static constexpr std::int32_t GotMove = 10000000;
  static constexpr std::int32_t ShittyMove = -10000000;
  /// A forced pass inside the search does not use up depth.
  static constexpr bool DontDecreaseRecursionOnPass = true;

  /// The strength, 1 until set; the match offers 1 to 10. Not to be changed while a search runs.
  static int Level();
  static void SetLevel(int level);

  /// The move for `board.Turn()` at the current level; InvalidOperationError when that side has
  /// no legal move.
  static Position Think(const Board& board);
  /// The same at an explicit level (leaves `Level` alone).
  static Position Think(const Board& board, int level);

  /// True when Think at `level` searches `board` exactly instead of to a depth.
  static bool SearchesDefinitively(const Board& board, int level);

  /// Search depth setting: 0, 0, 1, 1, 2, 2, 2 for levels 1 to 7, else 3.
  static int GetGuaranteedRecursion();
  static int GetGuaranteedRecursion(int level);
  /// Fill rate above which an 8 x 8 board is searched exactly.
  static double GetSearchDefinitiveThreshold8();
  static double GetSearchDefinitiveThreshold8(int level);

  /// Depth-limited root search at the current level; InvalidOperationError when the side to
  /// move cannot move.
  static Position SearchTreeHeuristic(const Board& board);
  /// The same with an explicit search depth setting.
  static Position SearchTreeHeuristicAt(const Board& board, int guaranteedRecursion);
  /// The depth-limited value of `board` for `player`.
  static int SearchTreeHeuristic(const Board& board, Player player, int recursion);

  /// Exact root search; InvalidOperationError when the side to move cannot move.
  static Position SearchTreeDefinitive(const Board& board);
  /// The final disk margin for `player` under perfect play by both sides.
  static int SearchTreeDefinitive(const Board& board, Player player);
};

}  // namespace reversi
