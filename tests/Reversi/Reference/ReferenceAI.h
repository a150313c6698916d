/*
 * Chooses a move by trying every line of play, either to a fixed depth or, late in the game, to
 * the end. Think picks between the two: the heuristic search stops at a depth set by the level and
 * adds up square weights, the definitive one compares final disk counts. Both score for the side
 * on turn at the root, whoever is on turn deeper down. Moves are tried in the order the board
 * lists them, which decides ties. The perft at the end is independent of the player and counts
 * lines of play.
 */
#pragma once
/// The computer player written straight from its rules: plain full-width minimax over
/// ReferenceBoard, no pruning, no ordering, no memory. The judge of the real AI.
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "tests/Reversi/Reference/ReferenceBoard.h"

namespace reversi::reference {

/// The plain computer player at a fixed level.
class ReferenceAI {
 public:
  // These two stand for finished games in the heuristic search. They must outweigh every square
  // score; on an 8 board all the weights together come to only 106400 in absolute value.
  static constexpr std::int32_t GotMove = 10000000;
  static constexpr std::int32_t ShittyMove = -10000000;

  explicit ReferenceAI(int level) : _level(level) {}

  // Counts the root move as one level of depth. Levels 1 to 4 yield 0 or 1, which both score the
  // board right after the root move; level 5 adds one reply, and level 8 and up, or below 1, gives
  // 3.
  int GetGuaranteedRecursion() const {
    static constexpr int Table[] = {0, 0, 1, 1, 2, 2, 2};
    return _level >= 1 && _level <= 7 ? Table[_level - 1] : 3;
  }

  // A fill rate above 0.95 on 64 cells means at most 3 empty, above 0.88 at most 7, and above the
  // fallback 0.85 at most 9.
  double GetSearchDefinitiveThreshold8() const {
    static constexpr double Table[] = {0.95, 0.95, 0.94, 0.94, 0.93, 0.93, 0.92, 0.92,
                                       0.91, 0.91, 0.90, 0.90, 0.89, 0.89, 0.88, 0.88};
    return _level >= 1 && _level <= 16 ? Table[_level - 1] : 0.85;
  }

  bool SearchesDefinitively(const ReferenceBoard& board) const {
    // The start position already fills 4 of 16 cells, so a 4 board is solved to the end from the
    // first move.
    if (board.Size() == 4 && board.FillRate() > 0.0) return true;
    // Above 0.6 of 36 cells means at most 14 empty.
    if (board.Size() == 6 && board.FillRate() > 0.6) return true;
    return board.Size() == 8 && board.FillRate() > GetSearchDefinitiveThreshold8();
  }

  Position Think(const ReferenceBoard& board) const {
    if (!board.CanMove()) throw std::logic_error("no move");
    return SearchesDefinitively(board) ? SearchTreeDefinitive(board) : SearchTreeHeuristic(board);
  }

  Position SearchTreeHeuristic(const ReferenceBoard& board) const {
    if (board.IsEnd() || !board.CanMove()) throw std::logic_error("no move");
    const Player me = board.Turn();
    int best = INT_MIN;
    Position choice{0, 0};
    for (const Position& m : board.GetMoves()) {
      // Openness is charged for the root move only and is measured on the board before that move;
      // deeper moves carry no such cost.
      const int value =
          SearchTreeHeuristic(board.Place(m.x, m.z), me, GetGuaranteedRecursion() - 1) - WeightedOpenness(board, m.x, m.z);
      // The strict comparison keeps the earliest of equal moves, so the order of GetMoves is part
      // of the result.
      if (value > best) {
        best = value;
        choice = m;
      }
    }
    return choice;
  }

  static int SearchTreeHeuristic(ReferenceBoard board, Player player, int recursion) {
    for (;;) {
      // This comes before the depth check so that a finished game is never scored by its squares.
      // A draw counts the same as a loss.
      if (board.IsEnd()) return board.Balance(player) > 0 ? GotMove : ShittyMove;
      if (recursion <= 0) return Evaluate(board, player);
      if (board.CanMove()) {
        const bool maximise = board.Turn() == player;
        int result = maximise ? INT_MIN : INT_MAX;
        for (const Position& m : board.GetMoves()) {
          const int v = SearchTreeHeuristic(board.Place(m.x, m.z), player, recursion - 1);
          result = maximise ? (v > result ? v : result) : (v < result ? v : result);
        }
        return result;
      }
      // The game is not over, so the other side must have a move. The pass uses up no depth.
      board = board.Pass();
      recursion += 1 - 1;
    }
  }

  static Position SearchTreeDefinitive(const ReferenceBoard& board) {
    if (board.IsEnd() || !board.CanMove()) throw std::logic_error("no move");
    const Player me = board.Turn();
    int best = INT_MIN;
    Position choice{0, 0};
    for (const Position& m : board.GetMoves()) {
      const int value = SearchTreeDefinitive(board.Place(m.x, m.z), me);
      if (value > best) {
        best = value;
        choice = m;
      }
    }
    return choice;
  }

  static int SearchTreeDefinitive(ReferenceBoard board, Player player) {
    for (;;) {
      // Returns the real margin, so a win by more disks beats a narrow one and a draw ranks above
      // a loss, unlike in the heuristic search.
      if (board.IsEnd()) return board.Balance(player);
      if (board.CanMove()) {
        const bool maximise = board.Turn() == player;
        int result = maximise ? INT_MIN : INT_MAX;
        for (const Position& m : board.GetMoves()) {
          const int v = SearchTreeDefinitive(board.Place(m.x, m.z), player);
          result = maximise ? (v > result ? v : result) : (v < result ? v : result);
        }
        return result;
      }
      board = board.Pass();
    }
  }

  static int Weight(int x, int z, int size) {
    static constexpr int W4[2][2] = {{1000, -1000}, {-1000, 100}};
    static constexpr int W6[3][3] = {{5000, -2000, 800}, {-2000, -4000, -500}, {800, -500, 100}};
    static constexpr int W8[4][4] = {
        {10000, -3000, 1000, 800}, {-3000, -5000, -450, -500}, {1000, -450, 30, 10}, {800, -500, 10, 50}};
    // Mirrors the far half onto the near one, so a quarter table covers the board: on size 8, (6,
    // 2) becomes (1, 2) and weighs -450.
    const int i = x < size / 2 ? x : size - 1 - x;
    const int j = z < size / 2 ? z : size - 1 - z;
    if (size == 4) return W4[i][j];
    if (size == 6) return W6[i][j];
    if (size == 8) return W8[i][j];
    throw std::invalid_argument("size");
  }

  static int Evaluate(const ReferenceBoard& board, Player player) {
    int score = 0;
    for (int x = 0; x < board.Size(); ++x) {
      for (int z = 0; z < board.Size(); ++z) {
        const auto disk = board.GetDisk(x, z);
        if (!disk) continue;
        score += *disk == player ? Weight(x, z, board.Size()) : -Weight(x, z, board.Size());
      }
    }
    return score;
  }

  // Looks at the board before the move, so the cell about to be filled still counts as empty. A
  // cell next to two turned disks is counted twice.
  static int CalculateOpenness(const ReferenceBoard& board, int x, int z, Player player) {
    if (!board.CanPlace(x, z, player)) throw std::invalid_argument("illegal");
    int total = 0;
    for (const Position& t : board.GetTurnovers(x, z, player)) {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
          const int nx = t.x + dx;
          const int nz = t.z + dz;
          if ((dx == 0 && dz == 0) || nx < 0 || nx >= board.Size() || nz < 0 || nz >= board.Size()) continue;
          total += board.IsEmpty(nx, nz) ? 1 : 0;
        }
      }
    }
    return total;
  }

  static int WeightedOpenness(const ReferenceBoard& board, int x, int z) {
    return 90 * CalculateOpenness(board, x, z, board.Turn());
  }

 private:
  int _level;
};

/// Perft over the plain board, with the same pass rules as the real one.
inline std::uint64_t ReferencePerft(const ReferenceBoard& board, int depth, bool passed = false) {
  // Counts the lines of play of the given length: from the start on an 8 board, depth 1 gives 4
  // and depth 2 gives 12, three replies to each opening.
  if (depth == 0) return 1;
  const auto moves = board.GetMoves();
  if (moves.empty()) {
    // A second pass in a row ends the game, which counts as one line whatever depth is left. A
    // first pass uses up one step, unlike in the searches above.
    if (passed) return 1;
    return ReferencePerft(board.Pass(), depth - 1, true);
  }
  std::uint64_t total = 0;
  for (const Position& m : moves) total += ReferencePerft(board.Place(m.x, m.z), depth - 1, false);
  return total;
}

}  // namespace reversi::reference
