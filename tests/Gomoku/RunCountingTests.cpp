#include <gtest/gtest.h>

#include <climits>

#include "Gomoku/GomokuAI.h"
#include "tests/Gomoku/Boards.h"

namespace gomoku {
namespace {

using testing::Stones;

TEST(RunCountingTests, GetCombleNumCountsFromTheNeighbourToTheFirstOtherPoint) {
  // Black on x = 3..6 of row 7, white on (2, 7).
  const NoteGrid board = Stones({{3, 7}, {4, 7}, {5, 7}, {6, 7}}, {{2, 7}});
  struct Case {
    bool forBlack;
    int x, y, dx, dy;
    int expected;
  };
  const Case cases[] = {
      {true, 7, 7, -1, 0, 5},   // four stones, stopped by white on (2, 7)
      {true, 2, 7, 1, 0, 5},    // the start point's own content (white) is not examined
      {true, 3, 7, 1, 0, 4},    // nor is it when it holds the colour
      {true, 7, 7, 1, 0, 1},    // empty neighbour
      {false, 7, 7, -1, 0, 1},  // stones of the other colour do not count
      {false, 3, 7, -1, 0, 2},  // white on (2, 7), then the empty (1, 7)
      {true, 14, 7, 1, 0, 1},   // the board edge stops the run
      {true, 6, 8, -1, -1, 2},  // diagonal: (5, 7), then (4, 6) is empty
      {true, -1, 7, 1, 0, 1},   // a start off the board is fine
      {true, INT_MAX, 7, 1, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GomokuAI::GetCombleNum(board, c.forBlack, c.x, c.y, c.dx, c.dy), c.expected)
        << "from (" << c.x << ", " << c.y << ") by (" << c.dx << ", " << c.dy << ")";
  }
}

TEST(RunCountingTests, GetCombleNumWithoutDirectionIsRejected) {
  EXPECT_THROW(GomokuAI::GetCombleNum(Stones({{7, 7}}), true, 7, 7, 0, 0), std::invalid_argument);
}

struct LineCase {
  const char* name;
  NoteGrid board;
  bool forBlack;
  StagePoint point;
  int longest;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineLengthTests : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLengthTests, LongestLineAndWin) {
  const LineCase& c = GetParam();
  EXPECT_EQ(GomokuAI::GetMaxCombleNum(c.board, c.forBlack, c.point.x, c.point.y), c.longest);
  EXPECT_EQ(GomokuAI::CheckWin(c.board, c.forBlack, c.point.x, c.point.y), c.longest >= 5);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineLengthTests,
    ::testing::Values(
        LineCase{"FiveByTheMiddleStone", Stones({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}), true,
                 {5, 7}, 5},
        LineCase{"OpenFourIsNoWin", Stones({{3, 7}, {4, 7}, {5, 7}, {6, 7}}), true, {6, 7}, 4},
        LineCase{"SixWins", Stones({{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}), true,
                 {4, 7}, 6},
        LineCase{"SixWinsForWhiteToo",
                 Stones({}, {{7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}), false, {7, 7}, 6},
        LineCase{"OtherColourBreaksTheLine", Stones({{3, 7}, {4, 7}, {6, 7}, {7, 7}}, {{5, 7}}),
                 true, {4, 7}, 2},
        LineCase{"WrongColourHasNoLine", Stones({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}), false,
                 {5, 7}, 1},
        LineCase{"GapFilledByThePoint", Stones({{3, 3}, {4, 4}, {6, 6}, {7, 7}}), true, {5, 5}, 5},
        LineCase{"AntiDiagonalAtTheCorner", Stones({{0, 14}, {1, 13}, {2, 12}, {3, 11}, {4, 10}}),
                 true, {0, 14}, 5},
        LineCase{"VerticalAtTheEdge", Stones({}, {{14, 10}, {14, 11}, {14, 12}, {14, 13}, {14, 14}}),
                 false, {14, 14}, 5},
        LineCase{"LongestOfFourLines",
                 Stones({{7, 8}, {7, 9}, {8, 8}, {9, 9}, {10, 10}, {6, 7}}), true, {7, 7}, 4}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(RunCountingTests, HasNoteAroundHasExclusiveUpperBounds) {
  struct Case {
    StagePoint stone;
    StagePoint point;
    bool expected;
  };
  const Case cases[] = {
      {{11, 7}, {7, 7}, false},  // 4 towards larger x: outside
      {{3, 7}, {7, 7}, true},    // 4 towards smaller x: inside
      {{10, 7}, {7, 7}, true},   // 3 towards larger x: inside
      {{7, 11}, {7, 7}, false},
      {{7, 3}, {7, 7}, true},
      {{3, 3}, {7, 7}, true},
      {{10, 10}, {7, 7}, true},
      {{11, 10}, {7, 7}, false},
      {{2, 7}, {7, 7}, false},
      {{7, 7}, {7, 7}, true},    // the point itself is in its window
      {{3, 3}, {0, 0}, true},    // the window is cut at the edge, not shifted
      {{4, 0}, {0, 0}, false},
      {{10, 10}, {14, 14}, true},
      {{9, 14}, {14, 14}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GomokuAI::HasNoteAround(Stones({c.stone}), c.point.x, c.point.y, 4), c.expected)
        << "stone (" << c.stone.x << ", " << c.stone.y << ") point (" << c.point.x << ", "
        << c.point.y << ")";
  }
  EXPECT_FALSE(GomokuAI::HasNoteAround(EmptyStage(), 7, 7, 4));
}

}  // namespace
}  // namespace gomoku
