/*
 * Pins the scores that the static GetScore gives for hand-filled tallies, first as an attack and
 * then as a defence, at the three difficulties. Fields that a row leaves out keep their defaults,
 * so a row states just the shapes that matter to it. No board is involved, and the two tables need
 * no GomokuAI object. The closing test goes through an object, whose stored difficulty picks the
 * value.
 */
#include <gtest/gtest.h>

#include <array>

#include "Gomoku/GomokuAI.h"

namespace gomoku {
namespace {

using CombleInfo = GomokuAI::CombleInfo;
using Rating = std::array<int, 3>;  // Easy, Normal, Hard

struct RatingCase {
  const char* row;
  CombleInfo info;
  Rating expected;
};

// The order of the calls must match the Easy, Normal, Hard order of the expected arrays.
Rating Ratings(const CombleInfo& info, bool attacking) {
  return {GomokuAI::GetScore(info, attacking, AIDifficulty::Easy),
          GomokuAI::GetScore(info, attacking, AIDifficulty::Normal),
          GomokuAI::GetScore(info, attacking, AIDifficulty::Hard)};
}

// Rows with several shapes show that the first matching rule decides, not the sum or the highest
// value. Open three, closed three and closed four together give 59 on Normal, although open three
// and closed four without the closed three give 60. Reordering the rules would therefore change
// scores.
TEST(RatingTests, AttackTable) {
  const RatingCase cases[] = {
      {"1 five", {.Comble5 = 1}, {100, 100, 100}},
      {"1 six", {.Comble5Plus = true}, {100, 100, 100}},
      {"1 before an open four", {.Comble5 = 1, .Live4 = 1}, {100, 100, 100}},
      {"2", {.Live4 = 1, .Dush4 = 2}, {91, 91, 91}},
      {"3 two closed fours", {.Dush4 = 2}, {58, 58, 90}},
      {"3 closed four and gap four", {.Live3 = 2, .Dush4 = 1, .DushJump4 = 1}, {58, 58, 90}},
      {"4 open three and gap three", {.Live3 = 1, .LiveJump3 = 1}, {48, 48, 80}},
      {"4 two gap threes", {.Dush3 = 1, .LiveJump3 = 2}, {48, 48, 80}},
      {"5", {.Live3 = 1, .Dush3 = 1, .Dush4 = 1}, {59, 59, 70}},
      {"5 gap shapes", {.LiveJump3 = 1, .DushJump3 = 1}, {59, 59, 70}},
      {"6 closed four with an open three", {.Live3 = 1, .Dush4 = 1}, {30, 60, 60}},
      {"7", {.Live3 = 1, .DushJump4 = 1}, {59, 59, 59}},
      {"8", {.Live2 = 3, .Live3 = 1}, {30, 50, 50}},
      {"9", {.LiveJump3 = 1}, {49, 49, 49}},
      {"10", {.Live2 = 2, .LiveJump2 = 1}, {20, 20, 41}},
      {"11", {.Live2 = 1, .Dush3 = 1, .LiveJump2 = 1}, {19, 19, 40}},
      {"12", {.Live2 = 1, .Dush3 = 1}, {30, 30, 30}},
      {"13", {.Live2 = 1, .DushJump3 = 1}, {29, 29, 29}},
      {"14", {.Live2 = 1}, {20, 20, 20}},
      {"15", {.Dush2 = 1, .LiveJump2 = 1}, {19, 19, 19}},
      {"16", {.Dush2 = 1, .DushJump2 = 1}, {10, 10, 10}},
      {"17", {.DushJump2 = 1}, {9, 9, 9}},
      {"18 nothing", {}, {1, 1, 1}},
      {"18 only fields nobody reads",
       {.Comble2 = 2, .Comble3 = 1, .Comble4 = 3, .Live5 = 1, .Live5Plus = true, .Dush5 = 1,
        .Dush5Plus = true, .LiveJump4 = 2, .LiveJump5 = 1, .LiveJump5Plus = true, .DushJump5 = 1,
        .DushJump5Plus = true, .Live3_Live3 = 1, .Dush4_Live3 = 1, .Dush4_Dush4 = 1,
        .NoteNum = 9},
       {1, 1, 1}},
  };
  for (const RatingCase& c : cases) EXPECT_EQ(Ratings(c.info, true), c.expected) << c.row;
}

// The values interleave with the attack table: a defended five is worth 95, between the attacker's
// own five at 100 and open four at 91. Changing a value in one table can therefore change which
// move wins in a search that takes the higher of the two.
TEST(RatingTests, DefenceTable) {
  const RatingCase cases[] = {
      {"1 five", {.Comble5 = 1}, {95, 95, 95}},
      {"1 six", {.Comble5Plus = true}, {95, 95, 95}},
      {"2", {.Live4 = 1, .Dush4 = 2}, {86, 86, 86}},
      {"3", {.Dush4 = 1, .DushJump4 = 1}, {38, 85, 85}},
      {"4", {.Live3 = 1, .Dush4 = 1}, {37, 84, 84}},
      {"4 gap shapes", {.LiveJump3 = 1, .DushJump4 = 1}, {37, 84, 84}},
      {"5", {.Live3 = 1, .Dush3 = 1, .LiveJump3 = 1}, {34, 75, 75}},
      {"6", {.Live3 = 1, .Dush3 = 1}, {34, 55, 55}},
      {"7", {.Live2 = 2, .Dush4 = 1}, {39, 39, 39}},
      {"8", {.Live2 = 2, .Live3 = 1}, {35, 35, 35}},
      {"9", {.Live2 = 2, .Dush3 = 1}, {35, 35, 35}},
      {"10", {.Live2 = 1, .Dush3 = 1}, {25, 25, 25}},
      {"11", {.Live2 = 1, .Dush2 = 1}, {15, 15, 15}},
      {"12", {.Dush2 = 1}, {5, 5, 5}},
      {"13 nothing", {}, {1, 1, 1}},
      // The defence never looks at gap shapes on their own, nor at a gap four alone.
      {"13 gap shapes only", {.LiveJump2 = 3, .LiveJump3 = 1, .DushJump2 = 2, .DushJump3 = 2},
       {1, 1, 1}},
      {"13 gap four only", {.DushJump4 = 1}, {1, 1, 1}},
  };
  for (const RatingCase& c : cases) EXPECT_EQ(Ratings(c.info, false), c.expected) << c.row;
}

TEST(RatingTests, MemberRatingUsesTheDifficulty) {
  GomokuAI ai(1);
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Normal);
  const CombleInfo closedFour{.Dush4 = 1};
  EXPECT_EQ(ai.GetScore(closedFour, true), 60);
  ai.SetDifficulty(AIDifficulty::Easy);
  EXPECT_EQ(ai.GetScore(closedFour, true), 30);
  // An out-of-range value must throw and leave the earlier setting in place, which is why Easy is
  // checked again afterwards.
  EXPECT_THROW(ai.SetDifficulty(static_cast<AIDifficulty>(3)), std::invalid_argument);
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Easy);
}

}  // namespace
}  // namespace gomoku
