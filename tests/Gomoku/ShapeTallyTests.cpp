/*
 * Checks what GetInfo counts when a stone of one colour is imagined on an empty point, and the
 * scores GetScore draws from that count. Lay turns a short text pattern into a board and a point,
 * and the parameterised test repeats it in four directions and both colours, expecting the same
 * tally and ratings each time. Two further tests place stones by hand for lines that cross at the
 * point, which a single pattern cannot show.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "Gomoku/GomokuAI.h"
#include "tests/Gomoku/Boards.h"

namespace gomoku {

using CombleInfo = GomokuAI::CombleInfo;

// Failures list only the fields that are set, by name.
void PrintTo(const CombleInfo& info, std::ostream* os) {
  *os << "{";
// The unary plus promotes bool and narrow integers to int, so a count held in a char-sized type
// would print as a number, not as a character.
#define LARKMOOR_FIELD(f) \
  if (info.f) *os << " " #f "=" << +info.f;
  // A field added to CombleInfo has to be added here too, or a mismatch in it would be missing
  // from the failure text.
  LARKMOOR_FIELD(Comble2) LARKMOOR_FIELD(Comble3) LARKMOOR_FIELD(Comble4) LARKMOOR_FIELD(Comble5)
  LARKMOOR_FIELD(Comble5Plus) LARKMOOR_FIELD(Live2) LARKMOOR_FIELD(Live3) LARKMOOR_FIELD(Live4)
  LARKMOOR_FIELD(Live5) LARKMOOR_FIELD(Live5Plus) LARKMOOR_FIELD(Dush2) LARKMOOR_FIELD(Dush3)
  LARKMOOR_FIELD(Dush4) LARKMOOR_FIELD(Dush5) LARKMOOR_FIELD(Dush5Plus)
  LARKMOOR_FIELD(LiveJump2) LARKMOOR_FIELD(LiveJump3) LARKMOOR_FIELD(LiveJump4)
  LARKMOOR_FIELD(LiveJump5) LARKMOOR_FIELD(LiveJump5Plus) LARKMOOR_FIELD(DushJump2)
  LARKMOOR_FIELD(DushJump3) LARKMOOR_FIELD(DushJump4) LARKMOOR_FIELD(DushJump5)
  LARKMOOR_FIELD(DushJump5Plus) LARKMOOR_FIELD(Live3_Live3) LARKMOOR_FIELD(Dush4_Live3)
  LARKMOOR_FIELD(Dush4_Dush4) LARKMOOR_FIELD(NoteNum)
#undef LARKMOOR_FIELD
  *os << " }";
}

namespace {

using Rating = std::array<int, 3>;  // Easy, Normal, Hard

Rating RatingsOf(const CombleInfo& info, bool attacking) {
  return {GomokuAI::GetScore(info, attacking, AIDifficulty::Easy),
          GomokuAI::GetScore(info, attacking, AIDifficulty::Normal),
          GomokuAI::GetScore(info, attacking, AIDifficulty::Hard)};
}

// A line of points laid along one direction: 'X' the tallied colour, 'O' the other, '.' empty,
// '*' the point being rated. A leading '|' puts the first point on the board's edge, a trailing
// '|' the last one.
struct TallyCase {
  // Becomes part of the test's name, so it must be unique within the list and hold no spaces or
  // punctuation.
  const char* name;
  // Must not be empty and needs one '*'; without it the candidate would stay at its default point.
  const char* pattern;
  CombleInfo expected;
  Rating attack;
  Rating defence;
};

void PrintTo(const TallyCase& c, std::ostream* os) { *os << c.name << " " << c.pattern; }

struct Placement {
  NoteGrid board;
  StagePoint candidate;
};

struct Direction {
  int dx, dy;
};

Placement Lay(std::string pattern, Direction d, bool tallyBlack) {
  const bool fromEdge = pattern.front() == '|';
  const bool toEdge = pattern.back() == '|';
  // The edge marks come off before the length is taken, since they stand for no point.
  if (fromEdge) pattern.erase(0, 1);
  if (toEdge) pattern.pop_back();
  const int n = static_cast<int>(pattern.size());
  // The start is chosen so that the line stays on the board in every direction.
  StagePoint start{d.dx == 0 ? 7 : 2, d.dy == 0 ? 7 : (d.dy > 0 ? 2 : 12)};
  // The first point goes on the edge that the line starts from: 0 where a coordinate rises, 14
  // where y falls, so the anti-diagonal starts in the corner (0, 14).
  if (fromEdge) start = {d.dx == 0 ? 7 : 0, d.dy == 0 ? 7 : (d.dy > 0 ? 0 : 14)};
  if (toEdge) {
    // Counts back from the far edge. The six points of "..XXX*" start at x = 15 - 6 = 9 and end on
    // 14; where y falls, they start at n - 1 = 5 and end on 0. With both marks present this start
    // replaces the one above.
    start = {d.dx == 0 ? 7 : StageSize - n, d.dy == 0 ? 7 : (d.dy > 0 ? StageSize - n : n - 1)};
  }
  Placement placement{EmptyStage(), {}};
  const GomokuNote mine = NoteOf(tallyBlack);
  const GomokuNote theirs = NoteOf(!tallyBlack);
  for (int i = 0; i < n; ++i) {
    const StagePoint p{start.x + i * d.dx, start.y + i * d.dy};
    if (pattern[i] == 'X') placement.board[p.x][p.y] = mine;
    if (pattern[i] == 'O') placement.board[p.x][p.y] = theirs;
    // The candidate's point stays empty on the board, because GetInfo is asked about a stone not
    // yet placed.
    if (pattern[i] == '*') placement.candidate = p;
  }
  return placement;
}

class ShapeTallyLineTests : public ::testing::TestWithParam<TallyCase> {};

TEST_P(ShapeTallyLineTests, TallyAndRatingsInEveryDirectionForBothColours) {
  const TallyCase& c = GetParam();
  for (const Direction d : {Direction{1, 0}, Direction{0, 1}, Direction{1, 1}, Direction{1, -1}}) {
    for (const bool black : {true, false}) {
      const Placement placed = Lay(c.pattern, d, black);
      const CombleInfo info =
          GomokuAI::GetInfo(placed.board, black, placed.candidate.x, placed.candidate.y);
      SCOPED_TRACE(::testing::Message() << "direction (" << d.dx << ", " << d.dy << ") "
                                        << (black ? "black" : "white"));
      EXPECT_EQ(info, c.expected);
      EXPECT_EQ(RatingsOf(info, true), c.attack);
      EXPECT_EQ(RatingsOf(info, false), c.defence);
    }
  }
}

// Comble fields count the unbroken run through '*'. Live needs both ends empty, Dush just one, and
// a run blocked at both ends by stones or the edge has neither. Jump fields add the stones beyond
// one empty point. In "OXX*.XXX.." the run is 3 and closed by the O, giving Comble3 and Dush3, and
// 3 + 3 = 6 across the gap gives DushJump5Plus. With gaps on both sides the larger total wins, and
// on a tie the side before '*': "OX.X*X.X.." makes 3 + 1 = 4 either way and takes the closed one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTallyLineTests,
    ::testing::Values(
        TallyCase{"Nothing", "..*..", {}, {1, 1, 1}, {1, 1, 1}},
        TallyCase{"BetweenOtherStones", ".O*O.", {}, {1, 1, 1}, {1, 1, 1}},
        TallyCase{"ClosedTwoAtTheEdge", "|X*..", {.Comble2 = 1, .Dush2 = 1}, {10, 10, 10},
                 {5, 5, 5}},
        TallyCase{"OpenThree", "..XX*..", {.Comble3 = 1, .Live3 = 1}, {30, 50, 50},
                 {35, 35, 35}},
        TallyCase{"ClosedThree", "OXX*..", {.Comble3 = 1, .Dush3 = 1}, {30, 30, 30},
                 {25, 25, 25}},
        TallyCase{"FourBlockedAtBothEnds", "OXXX*O", {.Comble4 = 1}, {1, 1, 1}, {1, 1, 1}},
        TallyCase{"FourClosedByTheNearEdge", "|*XXX..", {.Comble4 = 1, .Dush4 = 1},
                 {30, 60, 60}, {39, 39, 39}},
        TallyCase{"FourClosedByTheFarEdge", "..XXX*|", {.Comble4 = 1, .Dush4 = 1},
                 {30, 60, 60}, {39, 39, 39}},
        TallyCase{"OpenFour", "..XXX*..", {.Comble4 = 1, .Live4 = 1}, {91, 91, 91},
                 {86, 86, 86}},
        TallyCase{"Five", ".XX*XX.", {.Comble5 = 1, .Live5 = 1}, {100, 100, 100},
                 {95, 95, 95}},
        TallyCase{"FiveBlockedAtBothEnds", "OXX*XXO", {.Comble5 = 1}, {100, 100, 100},
                 {95, 95, 95}},
        TallyCase{"OpenSix", ".XXX*XX.", {.Comble5Plus = true, .Live5Plus = true},
                 {100, 100, 100}, {95, 95, 95}},
        TallyCase{"SixAtTheEdge", "|XXX*XX.", {.Comble5Plus = true, .Dush5Plus = true},
                 {100, 100, 100}, {95, 95, 95}},
        TallyCase{"SixBlockedAtBothEnds", "OXXX*XXO", {.Comble5Plus = true}, {100, 100, 100},
                 {95, 95, 95}},
        TallyCase{"OneStoneBeyondAGap", "..*.X..", {.LiveJump2 = 1}, {19, 19, 19}, {1, 1, 1}},
        TallyCase{"OneStoneBeyondAGapAtTheEdge", "|*.X..", {.DushJump2 = 1}, {9, 9, 9},
                 {1, 1, 1}},
        TallyCase{"GapThreeOnThePlusSide", "..X*.X..",
                 {.Comble2 = 1, .Live2 = 1, .LiveJump3 = 1}, {49, 49, 49}, {15, 15, 15}},
        TallyCase{"GapThreeOnTheMinusSide", "..X.X*..",
                 {.Comble2 = 1, .Live2 = 1, .LiveJump3 = 1}, {49, 49, 49}, {15, 15, 15}},
        TallyCase{"GapThreeClosedBehind", "OX*.X..", {.Comble2 = 1, .Dush2 = 1, .DushJump3 = 1},
                 {29, 29, 29}, {5, 5, 5}},
        TallyCase{"GapThreeClosedBeyond", "..X*.XO", {.Comble2 = 1, .Live2 = 1, .DushJump3 = 1},
                 {29, 29, 29}, {15, 15, 15}},
        TallyCase{"GapFour", "..XX*.X..", {.Comble3 = 1, .Live3 = 1, .LiveJump4 = 1},
                 {30, 50, 50}, {35, 35, 35}},
        TallyCase{"EqualGapsTakeTheMinusSideClosed", "OX.X*X.X..",
                 {.Comble3 = 1, .Live3 = 1, .DushJump4 = 1}, {59, 59, 59}, {37, 84, 84}},
        TallyCase{"EqualGapsTakeTheMinusSideOpen", "..X.X*X.XO",
                 {.Comble3 = 1, .Live3 = 1, .LiveJump4 = 1}, {30, 50, 50}, {35, 35, 35}},
        TallyCase{"LargerGapShapeWins", "..X.X*.XXO",
                 {.Comble2 = 1, .Live2 = 1, .DushJump4 = 1}, {59, 59, 59}, {15, 15, 15}},
        TallyCase{"GapFive", "..XX*.XX..", {.Comble3 = 1, .Live3 = 1, .LiveJump5 = 1},
                 {30, 50, 50}, {35, 35, 35}},
        TallyCase{"GapSixOpen", "..XX*.XXX..", {.Comble3 = 1, .Live3 = 1, .LiveJump5Plus = true},
                 {30, 50, 50}, {35, 35, 35}},
        TallyCase{"GapSixClosed", "OXX*.XXX..",
                 {.Comble3 = 1, .Dush3 = 1, .DushJump5Plus = true}, {30, 30, 30},
                 {25, 25, 25}}),
    [](const ::testing::TestParamInfo<TallyCase>& info) { return std::string(info.param.name); });

TEST(ShapeTallyTests, TwoOpenThreesAcrossEachOther) {
  const NoteGrid board = testing::Stones({{5, 7}, {6, 7}, {7, 5}, {7, 6}});
  const CombleInfo info = GomokuAI::GetInfo(board, true, 7, 7);
  // The row and the column each give an open run of three through (7, 7), and counts add up over
  // the lines.
  EXPECT_EQ(info, (CombleInfo{.Comble3 = 2, .Live3 = 2}));
  EXPECT_EQ(RatingsOf(info, true), (Rating{48, 48, 80}));
  EXPECT_EQ(RatingsOf(info, false), (Rating{34, 75, 75}));
  EXPECT_EQ(GomokuAI::GetInfo(board, false, 7, 7), CombleInfo{});
}

TEST(ShapeTallyTests, FlagsOfLinesOfSixFollowTheLastLineExamined) {
  // An open six on the diagonal, examined first, and a six closed at one end on the column,
  // examined last.
  const NoteGrid board = testing::Stones(
      {{4, 4}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 8}}, {{7, 9}});
  // Live5Plus is absent although the diagonal alone would set it: for these flags a later line
  // replaces the earlier result instead of adding to it. Comble5Plus still stands, and that flag
  // is enough for the top score.
  EXPECT_EQ(GomokuAI::GetInfo(board, true, 7, 7),
            (CombleInfo{.Comble5Plus = true, .Dush5Plus = true}));
}

}  // namespace
}  // namespace gomoku
