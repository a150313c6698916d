/*
 * Picks the computer's move with one of two searches: exact when the board is full enough for its
 * size and level, otherwise heuristic with a depth setting taken from the level. The functions
 * that return a Position throw when the side to move has no legal move; those that return a value
 * make no such check. Overloads without a level read one setting shared by the whole process.
 */
#include "Reversi/AI.h"

#include <atomic>
#include <climits>
#include <string>

#include "Reversi/Errors.h"
#include "Reversi/ExactSearch.h"
#include "Reversi/HeuristicSearch.h"

namespace reversi {

namespace {

// Relaxed access is enough for a lone number: it is read and written whole, but orders no other
// data between threads.
std::atomic<int> CurrentLevel{1};

void RequireMove(const Board& board, const char* what) {
  if (!board.CanMove()) {
    throw InvalidOperationError(std::string("Reversi ") + what + " asked while the side to move has no legal move");
  }
}

}  // namespace

int AI::Level() { return CurrentLevel.load(std::memory_order_relaxed); }

void AI::SetLevel(int level) { CurrentLevel.store(level, std::memory_order_relaxed); }

Position AI::Think(const Board& board) { return Think(board, Level()); }

Position AI::Think(const Board& board, int level) {
  RequireMove(board, "a move");
  if (SearchesDefinitively(board, level)) return ExactSearch(board.Size(), board.CountEmpty()).Root(board);
  return HeuristicSearch(board.Size()).Root(board, GetGuaranteedRecursion(level));
}

bool AI::SearchesDefinitively(const Board& board, int level) {
  // The level matters only at size 8. A 4 x 4 board is searched exactly at any fill rate above 0,
  // and a size other than these three never is.
  const double fill = board.FillRate();
  return (board.Size() == 4 && fill > SearchDefinitiveThreshold4) ||
         (board.Size() == 6 && fill > SearchDefinitiveThreshold6) ||
         (board.Size() == 8 && fill > GetSearchDefinitiveThreshold8(level));
}

int AI::GetGuaranteedRecursion() { return GetGuaranteedRecursion(Level()); }

int AI::GetGuaranteedRecursion(int level) {
  static constexpr int Recursion[] = {0, 0, 1, 1, 2, 2, 2};
  // Level 3 reads entry 2 and gives 1. Levels below 1 get 3, just like those above 7.
  return level >= 1 && level <= 7 ? Recursion[level - 1] : 3;
}

double AI::GetSearchDefinitiveThreshold8() { return GetSearchDefinitiveThreshold8(Level()); }

double AI::GetSearchDefinitiveThreshold8(int level) {
  static constexpr double Threshold[] = {0.95, 0.95, 0.94, 0.94, 0.93, 0.93, 0.92, 0.92,
                                         0.91, 0.91, 0.90, 0.90, 0.89, 0.89, 0.88, 0.88};
  // Level 10 reads entry 9, 0.91. Levels outside 1 to 16, zero included, get 0.85, the lowest
  // threshold and so the earliest switch to exact search.
  return level >= 1 && level <= 16 ? Threshold[level - 1] : 0.85;
}

Position AI::SearchTreeHeuristic(const Board& board) { return SearchTreeHeuristicAt(board, GetGuaranteedRecursion()); }

Position AI::SearchTreeHeuristicAt(const Board& board, int guaranteedRecursion) {
  RequireMove(board, "a heuristic search");
  return HeuristicSearch(board.Size()).Root(board, guaranteedRecursion);
}

int AI::SearchTreeHeuristic(const Board& board, Player player, int recursion) {
  // The player need not be the side to move; the third argument tells the search whether it is.
  return HeuristicSearch(board.Size())
      .Value(board.Disks(player), board.Disks(Opponent(player)), board.Turn() == player, recursion, INT_MIN, INT_MAX);
}

Position AI::SearchTreeDefinitive(const Board& board) {
  RequireMove(board, "an exact search");
  return ExactSearch(board.Size(), board.CountEmpty()).Root(board);
}

int AI::SearchTreeDefinitive(const Board& board, Player player) {
  // Solved from the side to move, so a margin of 6 becomes -6 when asked for the other player. The
  // bounds of 1000 lie beyond any margin 64 cells allow.
  const int margin = ExactSearch(board.Size(), board.CountEmpty())
                         .Solve(board.Disks(board.Turn()), board.Disks(Opponent(board.Turn())), -1000, 1000);
  return board.Turn() == player ? margin : -margin;
}

}  // namespace reversi
