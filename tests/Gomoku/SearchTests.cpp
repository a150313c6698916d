/*
 * Runs the search on fixed boards and checks both the ratings behind a move and the moves that
 * come out. Equally rated points are chosen between at random, so several tests gather many
 * searches into a set and compare it with the full set of expected points. Seeds are fixed, which
 * makes the runs repeatable. The last two tests cover the list of points that the object holds and
 * its shuffling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Gomoku/GomokuAI.h"
#include "tests/Gomoku/Boards.h"

namespace gomoku {
namespace {

using testing::Stones;

// A point is worth the higher of two things: what the side to move would build there, and what the
// other side would build there if it were left open. The member GetScore is used, so the result
// follows the difficulty set on ai.
int RatingAt(const GomokuAI& ai, const NoteGrid& board, bool blackTurn, StagePoint p) {
  return std::max(ai.GetScore(GomokuAI::GetInfo(board, blackTurn, p.x, p.y), true),
                  ai.GetScore(GomokuAI::GetInfo(board, !blackTurn, p.x, p.y), false));
}

std::set<std::pair<int, int>> Choices(GomokuAI& ai, const NoteGrid& board, bool blackTurn,
                                      int searches) {
  std::set<std::pair<int, int>> chosen;
  // One ai serves all the searches because its generator moves on between them; a new object with
  // the same seed would repeat the same choice.
  for (int i = 0; i < searches; ++i) {
    const StagePoint p = ai.AnalyseScore(board, blackTurn);
    chosen.insert({p.x, p.y});
  }
  return chosen;
}

TEST(SearchTests, OneStoneIsAnsweredOnEveryNeighbourAtRandomAndNowhereElse) {
  const NoteGrid board = Stones({{7, 7}});
  GomokuAI ai(12345);
  std::set<std::pair<int, int>> neighbours;
  // The range is lopsided like the window of HasNoteAround with a reach of 4: from x = 3 the stone
  // on 7 is outside, from x = 11 it is inside.
  for (int x = 4; x <= 11; ++x) {
    for (int y = 4; y <= 11; ++y) {
      if (x == 7 && y == 7) continue;
      const bool adjacent = std::abs(x - 7) <= 1 && std::abs(y - 7) <= 1;
      // Beside the stone black would get an open two, worth 15 as a defence, while white's own
      // attack is worth 1. Two steps away black has only a gap two, which the defence does not
      // count.
      EXPECT_EQ(RatingAt(ai, board, false, {x, y}), adjacent ? 15 : 1) << x << "," << y;
      if (adjacent) neighbours.insert({x, y});
    }
  }
  EXPECT_EQ(Choices(ai, board, false, 400), neighbours);
}

TEST(SearchTests, OpenThreeIsBlockedAtEitherEndOnEveryDifficulty) {
  const NoteGrid board = Stones({{6, 7}, {7, 7}, {8, 7}}, {{7, 8}});
  for (const AIDifficulty difficulty :
       {AIDifficulty::Easy, AIDifficulty::Normal, AIDifficulty::Hard}) {
    GomokuAI ai(7);
    ai.SetDifficulty(difficulty);
    EXPECT_EQ(RatingAt(ai, board, false, {5, 7}), 86);
    EXPECT_EQ(RatingAt(ai, board, false, {9, 7}), 86);
    EXPECT_EQ(Choices(ai, board, false, 100),
              (std::set<std::pair<int, int>>{{5, 7}, {9, 7}}));
  }
}

TEST(SearchTests, ClosedFourIsBlocked) {
  const NoteGrid board = Stones({{5, 7}, {6, 7}, {7, 7}, {8, 7}}, {{4, 7}});
  GomokuAI ai(3);
  EXPECT_EQ(RatingAt(ai, board, false, {9, 7}), 95);
  EXPECT_EQ(Choices(ai, board, false, 50), (std::set<std::pair<int, int>>{{9, 7}}));
}

TEST(SearchTests, OwnFiveBeatsBlockingTheOpponentsFive) {
  // White to move: black threatens five on (9, 7), white completes five on (2, 10) or (7, 10).
  const NoteGrid board = Stones({{5, 7}, {6, 7}, {7, 7}, {8, 7}},
                                {{4, 7}, {3, 10}, {4, 10}, {5, 10}, {6, 10}});
  GomokuAI ai(11);
  // Five for white scores 100 against 95 for blocking on (9, 7), and the two ends of white's four
  // tie, so both must turn up.
  EXPECT_EQ(Choices(ai, board, false, 100), (std::set<std::pair<int, int>>{{2, 10}, {7, 10}}));
}

TEST(SearchTests, DifficultyChangesTheChosenMove) {
  // White can make a closed four on (4, 3) (Easy 30, Normal and Hard 60) or a closed gap four
  // on (5, 3) (59 everywhere); black has an open two to keep in check (35).
  const NoteGrid board = Stones({{0, 3}, {7, 9}, {8, 9}}, {{1, 3}, {2, 3}, {3, 3}});
  const std::pair<AIDifficulty, StagePoint> cases[] = {
      {AIDifficulty::Easy, {5, 3}}, {AIDifficulty::Normal, {4, 3}}, {AIDifficulty::Hard, {4, 3}}};
  for (const auto& [difficulty, expected] : cases) {
    GomokuAI ai(5);
    ai.SetDifficulty(difficulty);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ai.Play(board, false), expected);
  }
}

TEST(SearchTests, EmptyBoardHasNoCandidateAndGivesTheCorner) {
  GomokuAI ai(1);
  EXPECT_EQ(ai.AnalyseScore(EmptyStage(), true), (StagePoint{0, 0}));
}

TEST(SearchTests, SameSeedReplaysTheSameChoices) {
  const NoteGrid board = Stones({{7, 7}});
  GomokuAI first(99);
  GomokuAI second(99);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(first.Play(board, false), second.Play(board, false));
}

TEST(PointListTests, InitListsEveryPointXOuterYInner) {
  GomokuAI ai(1);
  ai.Init(15);
  const std::vector<StagePoint>& list = ai.RandomPositionList();
  ASSERT_EQ(list.size(), 225u);
  EXPECT_EQ(list[0], (StagePoint{0, 0}));
  EXPECT_EQ(list[1], (StagePoint{0, 1}));
  // A point's index is x * 15 + y, so (14, 14) sits at 14 * 15 + 14 = 224.
  EXPECT_EQ(list[15], (StagePoint{1, 0}));
  EXPECT_EQ(list[224], (StagePoint{14, 14}));
  EXPECT_THROW(ai.Init(0), std::invalid_argument);
  EXPECT_THROW(ai.Init(16), std::invalid_argument);
}

TEST(PointListTests, ShuffleIsAPermutationAndReachesEveryOrder) {
  GomokuAI ai(2024);
  ai.Init(15);
  ai.RefreshRandomPositionList();
  std::vector<StagePoint> shuffled = ai.RandomPositionList();
  std::sort(shuffled.begin(), shuffled.end(),
            [](StagePoint a, StagePoint b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  // A new object already holds the full list in order, so this one needs no Init.
  GomokuAI sorted(1);
  EXPECT_EQ(shuffled, sorted.RandomPositionList());

  // A 2 x 2 list has 24 orders; a fair shuffle shows each about 100 times in 2400.
  ai.Init(2);
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 2400; ++i) {
    ai.RefreshRandomPositionList();
    std::vector<int> order;
    // Codes the four points as 0 to 3, (1, 0) becoming 2, so that an order can serve as a map key.
    for (const StagePoint p : ai.RandomPositionList()) order.push_back(p.x * 2 + p.y);
    ++seen[order];
  }
  EXPECT_EQ(seen.size(), 24u);
  for (const auto& [order, count] : seen) {
    EXPECT_GT(count, 50);
    EXPECT_LT(count, 150);
  }
}

}  // namespace
}  // namespace gomoku
