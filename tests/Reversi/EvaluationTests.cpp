/*
 * Checks scoring numbers worked out by hand on small boards: the weight of a square, the total for
 * one side, and the openness of a move. The totals are sums of the weights tested first, so a
 * wrong table shows up in both tests. Openness is tested apart from the weights, on legal moves
 * and on moves that must be refused.
 */
#include "Reversi/Evaluation.h"

#include <gtest/gtest.h>

#include "tests/Reversi/TestBoards.h"

namespace reversi {
namespace {

TEST(ReversiEvaluationTests, WeightsFoldSymmetricallyIntoTheQuarterTables) {
  for (const Position p : {Position{0, 0}, Position{0, 7}, Position{7, 0}, Position{7, 7}}) {
    EXPECT_EQ(Evaluation::Weight(p.x, p.z, 8), 10000);
  }
  EXPECT_EQ(Evaluation::Weight(1, 1, 8), -5000);
  // (6, 6) folds to (7 - 6, 7 - 6) = (1, 1), so both squares read the same table entry.
  EXPECT_EQ(Evaluation::Weight(6, 6, 8), -5000);
  const int firstRow[] = {10000, -3000, 1000, 800, 800, 1000, -3000, 10000};
  const int secondRow[] = {-3000, -5000, -450, -500, -500, -450, -5000, -3000};
  for (int z = 0; z < 8; ++z) {
    EXPECT_EQ(Evaluation::Weight(0, z, 8), firstRow[z]);
    EXPECT_EQ(Evaluation::Weight(1, z, 8), secondRow[z]);
    EXPECT_EQ(Evaluation::Weight(z, 1, 8), secondRow[z]);
  }
  for (const int c : {3, 4}) EXPECT_EQ(Evaluation::Weight(c, 7 - c, 8), 50);
  // On a 6 board the far half starts at 3: (5, 4) folds to (0, 1), beside a corner, and (5, 3) to
  // (0, 2).
  EXPECT_EQ(Evaluation::Weight(5, 4, 6), -2000);
  EXPECT_EQ(Evaluation::Weight(5, 3, 6), 800);
  EXPECT_EQ(Evaluation::Weight(2, 2, 4), 100);
  EXPECT_EQ(Evaluation::Weight(3, 2, 4), -1000);
  EXPECT_EQ(Evaluation::Weight(3, 0, 4), 1000);
  for (const int size : {5, 0, 10}) EXPECT_THROW((void)Evaluation::Weight(0, 0, size), std::invalid_argument);
}

TEST(ReversiEvaluationTests, EvaluateSubtractsTheOtherSidesWeights) {
  const Board board = testing::Drawn({"X..O", ".O..", "....", "...."}, Player::Dark);
  // Dark holds the corner (0, 0) for 1000. Light holds the corner (3, 0) for 1000 and (1, 1) for
  // 100, which leaves -100, and Light's view is the exact negative.
  EXPECT_EQ(Evaluation::Evaluate(board, Player::Dark), 1000 - 1000 - 100);
  EXPECT_EQ(Evaluation::Evaluate(board, Player::Light), -(1000 - 1000 - 100));
  // The four opening disks stand on squares worth 50, two a side, so they cancel.
  EXPECT_EQ(Evaluation::Evaluate(Board(), Player::Dark), 0);
}

TEST(ReversiEvaluationTests, OpennessCountsEmptyNeighboursOfEveryTurnedDiskIncludingTheMoveCell) {
  const Board start;
  // (2, 4) turns (3, 4), whose empty neighbours are (2, 3), (2, 4), (2, 5), (3, 5), (4, 5).
  EXPECT_EQ(Evaluation::CalculateOpenness(start, 2, 4), 5);
  // Five empty neighbours at 90 each.
  EXPECT_EQ(Evaluation::WeightedOpenness(start, 2, 4), 450);
  // Two turned disks side by side both see the move cell; a cell next to both counts twice.
  const Board two = testing::Drawn({"XOO.", "....", "....", "...."}, Player::Dark);
  // (1, 0) sees (1, 1), (0, 1), (2, 1); (2, 0) sees (3, 0), (1, 1), (2, 1), (3, 1).
  EXPECT_EQ(Evaluation::CalculateOpenness(two, 3, 0), 7);
  // Light is on turn here, so getting 7 again shows that the player passed in overrides the
  // board's turn.
  const Board lightToMove = testing::Drawn({"XOO.", "....", "....", "...."}, Player::Light);
  EXPECT_EQ(Evaluation::CalculateOpenness(lightToMove, 3, 0, Player::Dark), 7);
  // Three kinds of illegal move: (0, 0) turns nothing, (3, 3) is already taken, and (2, 4) is
  // legal for Dark but turns nothing for Light.
  EXPECT_THROW((void)Evaluation::CalculateOpenness(start, 0, 0), std::invalid_argument);
  EXPECT_THROW((void)Evaluation::WeightedOpenness(start, 3, 3), std::invalid_argument);
  EXPECT_THROW((void)Evaluation::CalculateOpenness(start, 2, 4, Player::Light), std::invalid_argument);
}

}  // namespace
}  // namespace reversi
