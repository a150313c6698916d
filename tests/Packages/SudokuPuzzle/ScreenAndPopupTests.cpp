/*
 * Tests screen navigation, popups, interstitial ads and timer text, each test with its own local
 * state. The screen and popup tests record what their callbacks receive and compare the record
 * after a series of calls, so the order of those calls is part of the check. A refused request
 * returns false and must add nothing to the record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Packages/SudokuPuzzle/AdvertisementManager.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"
#include "Packages/SudokuPuzzle/TimeFormat.h"

namespace sudokupuzzle {
namespace {

TEST(ScreenManagerTests, ShowAndBackFollowTheBackStack) {
  ScreenManager screens;
  std::vector<std::string> shown;
  // Subscribed before the first AddScreen, because the first screen added is shown at once and
  // raises the event; that is the leading main in the final list.
  screens.OnShowingScreen.Add([&](const std::string& id) { shown.push_back(id); });
  EXPECT_EQ(screens.CurrentScreenId(), "");
  screens.AddScreen("main");
  screens.AddScreen("game");
  screens.AddScreen("stats");
  EXPECT_EQ(screens.CurrentScreenId(), "main");
  EXPECT_FALSE(screens.Back());

  EXPECT_TRUE(screens.Show("game"));
  EXPECT_FALSE(screens.Show("game"));
  EXPECT_TRUE(screens.Show("stats"));
  EXPECT_TRUE(screens.Back());
  EXPECT_EQ(screens.CurrentScreenId(), "game");
  // Returning to a screen in the stack drops what was above it.
  EXPECT_TRUE(screens.Show("stats"));
  EXPECT_TRUE(screens.Show("main"));
  EXPECT_EQ(screens.BackStack(), std::vector<std::string>{"main"});
  EXPECT_EQ(shown, (std::vector<std::string>{"main", "game", "stats", "game", "stats", "main"}));

  engine::LogCapture log;
  EXPECT_FALSE(screens.Show("nowhere"));
  EXPECT_TRUE(log.ContainsText("nowhere"));
  EXPECT_EQ(screens.CurrentScreenId(), "main");
}

TEST(PopupManagerTests, ClosedCallbackHearsHowThePopupClosed) {
  PopupManager popups;
  popups.AddPopup("puzzle_complete");
  popups.AddPopup("settings");
  std::vector<std::pair<bool, PopupData>> closed;
  const auto record = [&](bool cancelled, const PopupData& result) { closed.push_back({cancelled, result}); };

  const PopupData data{std::string("Easy"), 95.5, 80.0, false};
  ASSERT_TRUE(popups.Show("puzzle_complete", data, record));
  EXPECT_EQ(popups.Data("puzzle_complete"), data);
  EXPECT_FALSE(popups.Show("puzzle_complete", {}, record));  // already open
  ASSERT_TRUE(popups.Show("settings", {}, record));
  EXPECT_EQ(popups.ShowingPopups(), (std::vector<std::string>{"puzzle_complete", "settings"}));

  // settings was opened last, so HideTop closes it first and reports a cancel; the explicit Hide
  // then passes on its own false and result.
  EXPECT_TRUE(popups.HideTop());
  EXPECT_TRUE(popups.Hide("puzzle_complete", false, {1}));
  EXPECT_FALSE(popups.Hide("puzzle_complete", false));
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_TRUE(closed[0].first);
  EXPECT_FALSE(closed[1].first);
  EXPECT_EQ(closed[1].second, PopupData{1});
  EXPECT_FALSE(popups.AnyShowing());
  EXPECT_THROW(popups.Data("settings"), std::out_of_range);
}

TEST(PopupManagerTests, ClosedCallbackMayOpenThePopupAgain) {
  PopupManager popups;
  popups.AddPopup("puzzle_complete");
  int opened = 0;
  // Held by reference so that the lambda can pass itself to Show. The popup must already count as
  // closed when the callback runs, or Show would refuse it. The two hides bring opened to 1 and 2,
  // each reopening the popup; a third would leave it closed.
  std::function<void(bool, const PopupData&)> again = [&](bool, const PopupData&) {
    if (++opened < 3) popups.Show("puzzle_complete", {}, again);
  };
  popups.Show("puzzle_complete", {}, again);
  popups.Hide("puzzle_complete", false);
  popups.Hide("puzzle_complete", false);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(popups.IsShowing("puzzle_complete"));
}

TEST(AdvertisementManagerTests, AsksTheGamesShower) {
  AdvertisementManager ads;
  EXPECT_FALSE(ads.ShowInterstitialAd());
  int asked = 0;
  ads.SetInterstitialShower([&] { return ++asked == 1; });
  EXPECT_TRUE(ads.ShowInterstitialAd());
  EXPECT_FALSE(ads.ShowInterstitialAd());
}

TEST(TimeFormatTests, FormatsMinutesAndHours) {
  // Fractions are cut off, not rounded: 59.999 gives 00:59. Hours appear from 3600 on, so 36061.5
  // is 10 hours, 1 minute and 1 second. Negative and NaN inputs read as zero, and huge ones stop
  // at 99:59:59.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "00:00"},      {0.99, "00:00"},       {59.999, "00:59"}, {61, "01:01"},           {3599, "59:59"},
      {3600, "1:00:00"}, {36061.5, "10:01:01"}, {-5, "00:00"},     {std::nan(""), "00:00"}, {1e300, "99:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeFormat::FormatTimer(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace sudokupuzzle
