#include "Reversi/AI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Reversi/Errors.h"
#include "Reversi/Evaluation.h"
#include "tests/Reversi/TestBoards.h"

namespace reversi {
namespace {

using testing::Drawn;

// Restores the shared level so that tests do not leak it into each other.
class ReversiAITests : public ::testing::Test {
 protected:
  void TearDown() override { AI::SetLevel(1); }
};

TEST_F(ReversiAITests, LevelTablesFollowTheLevel) {
  EXPECT_EQ(AI::Level(), 1);
  const int recursion[] = {3, 0, 0, 1, 1, 2, 2, 2, 3, 3, 3};
  const double threshold[] = {0.85, 0.95, 0.95, 0.94, 0.94, 0.93, 0.93, 0.92, 0.92, 0.91, 0.91,
                              0.90, 0.90, 0.89, 0.89, 0.88, 0.88, 0.85};
  for (int level = 0; level <= 17; ++level) {
    AI::SetLevel(level);
    EXPECT_EQ(AI::GetGuaranteedRecursion(), level <= 10 ? recursion[level] : 3) << level;
    EXPECT_DOUBLE_EQ(AI::GetSearchDefinitiveThreshold8(), threshold[level]) << level;
  }
  AI::SetLevel(-5);
  EXPECT_EQ(AI::GetGuaranteedRecursion(), 3);
  EXPECT_DOUBLE_EQ(AI::GetSearchDefinitiveThreshold8(), 0.85);
}

TEST_F(ReversiAITests, EveryLevelOpensWithTheFirstOfFourEqualMoves) {
  const Board start;
  for (int level = -1; level <= 17; ++level) {
    AI::SetLevel(level);
    EXPECT_EQ(AI::Think(start), (Position{2, 4})) << level;
  }
  for (const Position& m : start.GetMoves()) {
    const int value = AI::SearchTreeHeuristic(start.Place(m.x, m.z), Player::Dark, -1) -
                      Evaluation::WeightedOpenness(start, m.x, m.z);
    EXPECT_EQ(value, -340);
  }
}

// Empty cells from which each level searches an 8 x 8 board exactly.
TEST_F(ReversiAITests, ExactSearchStartsAtEachLevelsThreshold) {
  const int limit[] = {9, 3, 3, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6, 7, 7, 7, 7, 9};
  std::mt19937 rng(11);
  // One 8 x 8 board per count of empty cells, 1 to 12.
  std::vector<Board> byEmpties(13, Board());
  std::vector<bool> found(13, false);
  while (std::count(found.begin() + 1, found.end(), false) > 0) {
    const Board b = testing::RandomlyPlayed(rng, 8, 48 + static_cast<int>(rng() % 12));
    if (b.CountEmpty() >= 1 && b.CountEmpty() <= 12 && !found[static_cast<std::size_t>(b.CountEmpty())]) {
      byEmpties[static_cast<std::size_t>(b.CountEmpty())] = b;
      found[static_cast<std::size_t>(b.CountEmpty())] = true;
    }
  }
  for (int level = 0; level <= 17; ++level) {
    for (int empties = 1; empties <= 12; ++empties) {
      EXPECT_EQ(AI::SearchesDefinitively(byEmpties[static_cast<std::size_t>(empties)], level), empties <= limit[level])
          << "level " << level << ", " << empties << " empty";
    }
  }
  // Every 4 x 4 board is searched exactly; a 6 x 6 one from 14 empty cells down.
  EXPECT_TRUE(AI::SearchesDefinitively(Board(4), 1));
  for (int level = 0; level <= 17; ++level) {
    for (int plies = 0; plies <= 32; ++plies) {
      const Board b = testing::RandomlyPlayed(rng, 6, plies);
      EXPECT_EQ(AI::SearchesDefinitively(b, level), b.CountEmpty() <= 14) << b.CountEmpty();
    }
  }
}

// Positions where the exact and the depth-limited choice differ show which one Think took.
TEST_F(ReversiAITests, ThinkFollowsTheSearchItsThresholdPicks) {
  std::mt19937 rng(5);
  int checkedExact = 0;
  int checkedHeuristic = 0;
  while (checkedExact < 3 || checkedHeuristic < 3) {
    const int empties = checkedExact < 3 ? 3 : 4;
    Board b = testing::RandomlyPlayed(rng, 8, 60 - empties);
    if (b.CountEmpty() != empties || !b.CanMove()) continue;
    const Position exact = AI::SearchTreeDefinitive(b);
    const Position heuristic = AI::SearchTreeHeuristicAt(b, AI::GetGuaranteedRecursion(1));
    if (exact == heuristic) continue;
    EXPECT_EQ(AI::Think(b, 1), empties == 3 ? exact : heuristic);
    ++(empties == 3 ? checkedExact : checkedHeuristic);
  }
}

TEST_F(ReversiAITests, NoLegalMoveFailsInsteadOfPassing) {
  const Board blocked = Drawn({"OX..", "....", "....", "...."}, Player::Dark);
  EXPECT_THROW((void)AI::Think(blocked), InvalidOperationError);
  EXPECT_THROW((void)AI::SearchTreeHeuristic(blocked), InvalidOperationError);
  EXPECT_THROW((void)AI::SearchTreeDefinitive(blocked), InvalidOperationError);
  const Board over = Drawn({"XX..", "....", "....", "..OO"}, Player::Dark);
  EXPECT_THROW((void)AI::Think(over), InvalidOperationError);
  EXPECT_THROW((void)AI::SearchTreeDefinitive(over), InvalidOperationError);
}

TEST_F(ReversiAITests, ForcedPassKeepsTheRemainingDepth) {
  // Dark to move is blocked; Light then has one reply worth searching.
  const Board blocked = Drawn({"OX..", "....", "....", "...."}, Player::Dark);
  for (const int recursion : {1, 2, 3}) {
    EXPECT_EQ(AI::SearchTreeHeuristic(blocked, Player::Dark, recursion),
              AI::SearchTreeHeuristic(blocked.Pass(), Player::Dark, recursion));
  }
  // Had the pass used up the single ply, the value would be the static one.
  EXPECT_NE(AI::SearchTreeHeuristic(blocked, Player::Dark, 1), Evaluation::Evaluate(blocked, Player::Dark));
}

TEST_F(ReversiAITests, FinishedLinesScoreOnlyWinOrNotWin) {
  const Board drawn = Drawn({"XX..", "....", "....", "..OO"}, Player::Dark);
  const Board won = Drawn({"XXX.", "....", "....", "..OO"}, Player::Light);
  for (const int recursion : {0, 2}) {
    EXPECT_EQ(AI::SearchTreeHeuristic(drawn, Player::Dark, recursion), AI::ShittyMove);
    EXPECT_EQ(AI::SearchTreeHeuristic(drawn, Player::Light, recursion), AI::ShittyMove);
    EXPECT_EQ(AI::SearchTreeHeuristic(won, Player::Dark, recursion), AI::GotMove);
    EXPECT_EQ(AI::SearchTreeHeuristic(won, Player::Light, recursion), AI::ShittyMove);
  }
  // One move from the end: Dark's only move draws 3 to 3 with empty cells left.
  const Board toDraw = Drawn({"XO..", "....", "....", "OOO."}, Player::Dark);
  ASSERT_EQ(toDraw.GetMoves(), (std::vector<Position>{{2, 0}}));
  EXPECT_EQ(AI::SearchTreeHeuristic(toDraw, Player::Dark, 1), AI::ShittyMove);
  EXPECT_EQ(AI::SearchTreeHeuristic(toDraw, Player::Light, 1), AI::ShittyMove);
  EXPECT_EQ(AI::SearchTreeDefinitive(toDraw, Player::Dark), 0);
  // The exact search counts the margin itself.
  EXPECT_EQ(AI::SearchTreeDefinitive(won, Player::Dark), 1);
}

TEST_F(ReversiAITests, FourByFourIsSolvedFromTheFirstMove) {
  // The exact answer from the start; every level agrees since 4 x 4 is always searched exactly.
  const Board start(4);
  const Position exact = AI::SearchTreeDefinitive(start);
  for (int level = 0; level <= 17; ++level) EXPECT_EQ(AI::Think(start, level), exact);
  EXPECT_EQ(AI::SearchTreeDefinitive(start, Player::Dark), -AI::SearchTreeDefinitive(start, Player::Light));
}

}  // namespace
}  // namespace reversi
