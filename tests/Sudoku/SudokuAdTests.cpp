// The Sudoku advertisement wrappers on the stand-in SDK: a closed interstitial is replaced at
// once, the rewarded video tells its reward before its close and tries a failed load again every
// 30 seconds until the device is online.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Packages/Ads/MobileAds.h"
#include "Sudoku/Ad/SudokuAdMobInterstitial.h"
#include "Sudoku/Ad/SudokuAdMobRewardVideo.h"
#include "tests/Support/TempFolder.h"

namespace sudoku {
namespace {

struct SudokuAdTests : ::testing::Test {
  SudokuAdTests() {
    // Set before the scene loads, so its objects already find the temporary folder when they are
    // created.
    engine::PlatformSettings::Current().dataFolder = folder.Path();
    runtime.Scenes().Register("Test/Ads", [](engine::Scene&) {
      engine::GameObject::Create("Advertisements")->AddComponent<SudokuAdMobInterstitial>();
    });
    runtime.LoadScene("Test/Ads");
    driver.StepFrames(2);
  }
  ads::AdsStats& Stats() { return ads::MobileAds::Current().Stats(); }
  ads::AdsSettings& Settings() { return ads::MobileAds::Current().Settings(); }

  // Members are destroyed in reverse order, so the folder outlives the runtime declared after it.
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  std::vector<std::string> heard;
};

TEST_F(SudokuAdTests, AClosedInterstitialIsReplacedAtOnceAndItsCloseIsToldOnce) {
  auto& interstitial = *runtime.FindObjectOfType<SudokuAdMobInterstitial>();
  ASSERT_TRUE(interstitial.IsLoaded());
  interstitial.OnAdClose().Add([&] { heard.push_back("closed"); });
  ASSERT_TRUE(interstitial.Show());
  EXPECT_TRUE(interstitial.IsShow());
  EXPECT_FALSE(interstitial.Show()) << "one on screen is not loaded any more";
  driver.StepSeconds(Settings().closeButtonSeconds);
  driver.Click("AdCloseButton");
  driver.StepFrames(2);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_FALSE(interstitial.IsShow());
  // One load for the advertisement that was shown and one for its replacement.
  EXPECT_EQ(Stats().interstitialLoads, 2);
  EXPECT_TRUE(interstitial.IsLoaded());
  EXPECT_TRUE(log.ContainsText("HandleAdClosed event received"));
}

TEST_F(SudokuAdTests, TheRewardIsToldBeforeTheCloseAndAnEarlyCloseTellsOnlyTheClose) {
  auto& video = *SudokuAdMobRewardVideo::Instance();
  driver.StepFrames(2);
  ASSERT_TRUE(video.IsLoaded());
  video.OnAdRewarded().Add([&] { heard.push_back("rewarded"); });
  video.OnAdClose().Add([&] { heard.push_back("closed"); });
  ASSERT_TRUE(video.Show());
  // The video runs for its full length here, which earns the reward. The second half of the test
  // closes as soon as closeButtonSeconds have passed and hears only the close.
  driver.StepSeconds(Settings().videoSeconds);
  driver.Click("AdCloseButton");
  driver.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_TRUE(log.ContainsText("HandleRewardBasedVideoRewarded event received for 10 coins"));

  // Emptied so that the second comparison sees the events of the second video alone.
  heard.clear();
  ASSERT_TRUE(video.IsLoaded()) << "the next video was asked for at the close";
  ASSERT_TRUE(video.Show());
  driver.StepSeconds(Settings().closeButtonSeconds);
  driver.Click("AdCloseButton");
  driver.StepFrames(2);
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
}

TEST_F(SudokuAdTests, AFailedVideoIsAskedForAgainEveryThirtySecondsOnceOnline) {
  // Must come before the video is first used in this test, so that its first load already fails.
  engine::PlatformSettings::Current().offline = true;
  auto& video = *SudokuAdMobRewardVideo::Instance();
  driver.StepFrames(2);
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_FALSE(video.Show());
  EXPECT_TRUE(video.IsWaitingToRetry());
  EXPECT_TRUE(log.ContainsText("HandleRewardBasedVideoFailedToLoad event received with message: Network Error"));
  // The later checks compare with this number, so they count only the requests made by retries.
  const int loads = Stats().videoLoads;
  driver.StepSeconds(SudokuAdMobRewardVideo::RetrySeconds);
  EXPECT_EQ(Stats().videoLoads, loads) << "still offline: nothing is asked for";
  engine::PlatformSettings::Current().offline = false;
  // The device came online just after one retry time had passed without a request, so a further
  // full RetrySeconds is needed before the single new load.
  driver.StepSeconds(SudokuAdMobRewardVideo::RetrySeconds);
  driver.StepFrames(2);
  EXPECT_EQ(Stats().videoLoads, loads + 1);
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_FALSE(video.IsWaitingToRetry());
}

}  // namespace
}  // namespace sudoku
