/*
 * Tests a play clock that is handed its times in milliseconds, so no real waiting is needed, and
 * the text made from them.
 */
#include <gtest/gtest.h>

#include "MineSweeper/PlayTimer.h"

namespace minesweeper {
namespace {

TEST(PlayTimer, PausesAreLeftOutAndTheTimeStandsStillWhilePaused) {
  PlayTimer timer;
  timer.Start(10'000);
  EXPECT_EQ(timer.Measure(13'000), 3'000);
  timer.Pause(13'000);
  timer.Pause(20'000);  // a second pause does not move its start
  EXPECT_EQ(timer.Measure(43'000), 3'000);
  timer.Resume(43'000);
  // The pause ran from 13,000 to 43,000. At 45,500 that leaves 45,500 - 10,000 - 30,000 = 5,500 of
  // play.
  EXPECT_EQ(timer.PauseTime(), 30'000);
  EXPECT_EQ(timer.Measure(43'000), 3'000) << "no jump at the resume";
  EXPECT_EQ(timer.Measure(45'500), 5'500);
  timer.Resume(50'000);  // not paused: nothing changes
  EXPECT_EQ(timer.Measure(50'000), 10'000);
  timer.Start(60'000);
  EXPECT_EQ(timer.PauseTime(), 0);
  EXPECT_EQ(timer.Measure(59'000), 0) << "a clock read before the start is no negative time";
}

TEST(PlayTimer, ShowsWholeMinutesAndSecondsWithMinutesNeverWrapped) {
  // Part seconds are dropped: 754,321 ms is 754 s, or 12:34. Negative times show as zero.
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},       {999, "00:00"},        {59'999, "00:59"},         {60'000, "01:00"},
      {754'321, "12:34"}, {6'000'000, "100:00"}, {999'999'999, "16666:39"}, {-5, "00:00"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(FormatPlayTime(ms), text) << ms;
}

}  // namespace
}  // namespace minesweeper
