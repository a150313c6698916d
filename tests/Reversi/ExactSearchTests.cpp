// The exact solver's cut-offs against a plain alpha-beta on positions deeper than the
// differential tests can afford, and the stable disks its cut-offs rely on.
#include <gtest/gtest.h>

#include <random>

#include "Reversi/AI.h"
#include "Reversi/BitBoard.h"
#include "Reversi/ExactSearch.h"
#include "tests/Reversi/TestBoards.h"

namespace reversi {
namespace {

using bits::Bits;

// Negamax with alpha-beta and nothing else: no ordering, no table, no stability.
int PlainAlphaBeta(Bits own, Bits opp, Bits cells, int alpha, int beta, bool passed) {
  const Bits moves = bits::Moves(own, opp, cells);
  if (moves == 0) {
    if (passed) return bits::Count(own) - bits::Count(opp);
    return -PlainAlphaBeta(opp, own, cells, -beta, -alpha, true);
  }
  int best = -1000;
  for (Bits m = moves; m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const Bits flips = bits::Flips(sq, own, opp);
    const int v = -PlainAlphaBeta(opp & ~flips, own | flips | bits::Bit(sq), cells, -beta, -alpha, false);
    if (v > best) best = v;
    if (best > alpha) alpha = best;
    if (alpha >= beta) break;
  }
  return best;
}

// The first move in board order whose exact value is the best one.
Position PlainRoot(const Board& board) {
  const Bits own = board.Disks(board.Turn());
  const Bits opp = board.Disks(Opponent(board.Turn()));
  int best = -1000;
  int choice = -1;
  for (Bits m = board.MoveBits(); m != 0; m &= m - 1) {
    const int sq = bits::LowestSquare(m);
    const Bits flips = bits::Flips(sq, own, opp);
    const int v = -PlainAlphaBeta(opp & ~flips, own | flips | bits::Bit(sq), board.Cells(), -1000, 1000, false);
    if (v > best) {
      best = v;
      choice = sq;
    }
  }
  return {bits::SquareX(choice), bits::SquareZ(choice)};
}

Board PositionWithEmpties(std::mt19937& rng, int size, int empties) {
  for (;;) {
    Board b = testing::RandomlyPlayed(rng, size, size * size - 4 - empties);
    if (!b.IsEnd() && !b.CanMove()) b = b.Pass();
    if (b.CanMove() && b.CountEmpty() == empties) return b;
  }
}

TEST(ReversiExactSearchTests, MovesAndValuesMatchAPlainAlphaBetaOnDeepSolves) {
  std::mt19937 rng(61412);
  struct Case {
    int size;
    int empties;
    int count;
  };
  for (const Case c : {Case{6, 12, 12}, Case{6, 13, 6}, Case{8, 12, 6}}) {
    for (int i = 0; i < c.count; ++i) {
      const Board board = PositionWithEmpties(rng, c.size, c.empties);
      const Bits own = board.Disks(board.Turn());
      const Bits opp = board.Disks(Opponent(board.Turn()));
      const int exact = PlainAlphaBeta(own, opp, board.Cells(), -1000, 1000, false);
      EXPECT_EQ(ExactSearch(c.size, c.empties).Solve(own, opp, -1000, 1000), exact);
      EXPECT_EQ(AI::SearchTreeDefinitive(board), PlainRoot(board));
      // Outside the window the answer is a bound on the right side of it.
      for (const int w : {-9, -1, 0, 1, 9}) {
        const int alpha = exact + w - 1;
        const int beta = exact + w + 1;
        const int v = ExactSearch(c.size, c.empties).Solve(own, opp, alpha, beta);
        const bool sound = w < 0 ? v >= beta && v <= exact : w > 0 ? v <= alpha && v >= exact : v == exact;
        EXPECT_TRUE(sound) << "window " << alpha << ".." << beta << " exact " << exact << " got " << v;
      }
    }
  }
}

// Whatever either side plays, a disk found stable keeps its colour.
TEST(ReversiExactSearchTests, StableDisksNeverTurnOver) {
  std::mt19937 rng(5150);
  int stableSeen = 0;
  for (const int size : {4, 6, 8}) {
    for (int game = 0; game < 40; ++game) {
      Board board(size);
      std::vector<std::pair<Bits, Bits>> found;  // stable dark, stable light so far
      while (!board.IsEnd()) {
        const Bits dark = board.Disks(Player::Dark);
        const Bits light = board.Disks(Player::Light);
        for (const auto& [d, l] : found) {
          ASSERT_EQ(dark & d, d);
          ASSERT_EQ(light & l, l);
        }
        const Bits sd = bits::StableDisks(dark, light, board.Cells());
        const Bits sl = bits::StableDisks(light, dark, board.Cells());
        ASSERT_EQ(sd & ~dark, 0u);
        ASSERT_EQ(sl & ~light, 0u);
        stableSeen += bits::Count(sd | sl);
        found.emplace_back(sd, sl);
        const auto moves = board.GetMoves();
        if (moves.empty()) {
          board = board.Pass();
          continue;
        }
        const auto& m = moves[rng() % moves.size()];
        board = board.Place(m.x, m.z);
      }
      // A full board is stable throughout.
      if (board.CountEmpty() == 0) {
        EXPECT_EQ(bits::StableDisks(board.Disks(Player::Dark), board.Disks(Player::Light), board.Cells()),
                  board.Disks(Player::Dark));
      }
    }
  }
  EXPECT_GT(stableSeen, 0);
}

}  // namespace
}  // namespace reversi
