// The advertisement wrappers with the SDK reporting from its own thread, as a phone's does: the
// events are not settled at the end of a frame here, so every flag really crosses threads.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "FennickFramework/Ad/AD.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Ad/AdSequences.h"
#include "Packages/Ads/AdCanvas.h"
#include "Packages/Ads/MobileAds.h"
#include "tests/Support/TempFolder.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;

// Members are built in this order and destroyed in reverse, so the folder and the log capture
// outlive the runtime that uses them.
struct AdWrappers : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  ads::MobileAds& sdk = ads::MobileAds::Current();
  // Entries have the form name@frame, in the order in which the listeners ran.
  std::vector<std::string> heard;

  AdWrappers() {
    engine::PlatformSettings::Current().dataFolder = folder.Path();
    sdk.Settings().settleEachFrame = false;
    sdk.Settings().loadSeconds = 0.2;
    // The close button comes at 0.5 seconds and the video ends at 2.0, which leaves a stretch in
    // which a video can be closed early.
    sdk.Settings().closeButtonSeconds = 0.5;
    sdk.Settings().videoSeconds = 2.0;
    runtime.Scenes().Register(
        "Test/Screen", [](engine::Scene&) { engine::GameObject::Create("Screen")->AddComponent<AdMobInterstitial>(); });
    runtime.LoadScene("Test/Screen");
    runtime.Step();
  }

  /// Steps until `done` holds, giving the SDK's thread time between frames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 900) {
    // The limit of 900 frames is 30 seconds of game time. The condition is tested once more on
    // return, so success on the very last frame still counts.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      runtime.Step();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  /// Waits (without a frame) until the SDK's thread has logged `line`.
  bool WaitForLog(const std::string& line) {
    // Polls for about two seconds or more of real time. Since no frame is stepped, a test can look
    // at the moment when the SDK has reported but the game has not yet reacted.
    for (int i = 0; i < 2000 && log.CountText(line) == 0; ++i) std::this_thread::sleep_for(1ms);
    return log.CountText(line) > 0;
  }
  ads::detail::FullScreenAdView* AdOnScreen() { return runtime.FindObjectOfType<ads::detail::FullScreenAdView>(); }
  void Listen(AtomicEvent& event, const std::string& name) {
    // The name is captured by value, because the listener runs after this call has returned.
    event.Add([this, name] { heard.push_back(name + "@" + std::to_string(runtime.FrameCount())); });
  }
};

TEST_F(AdWrappers, OfflineAtStartTheVideoIsTriedAgainAtTheFirstStepAfterTheConnectionReturns) {
  auto& platform = engine::PlatformSettings::Current();
  platform.offline = true;
  AdMobRewardVideo* video = AdMobRewardVideo::Instance();
  // The failed load is reported from the SDK's thread, so the test steps until the wrapper has
  // taken it in.
  ASSERT_TRUE(StepUntil([&] { return video->IsWaitingToRetry(); }));
  EXPECT_EQ(log.CountText("HandleRewardBasedVideoFailedToLoad event received with message: Network Error"), 1);
  EXPECT_FALSE(video->IsLoaded());
  EXPECT_FALSE(video->Show());
  EXPECT_EQ(sdk.Stats().videoLoads, 1);

  runtime.StepSeconds(AdMobRewardVideo::RetrySeconds);
  EXPECT_EQ(sdk.Stats().videoLoads, 1) << "still offline at the first step: no load";
  platform.offline = false;
  // Stops one frame of 1/30 second short of the second retry, so the single Step below is the one
  // that must start the load.
  runtime.StepSeconds(AdMobRewardVideo::RetrySeconds - 1.0 / 30);
  EXPECT_EQ(sdk.Stats().videoLoads, 1) << "back online, but the next step has not come";
  runtime.Step();
  EXPECT_EQ(sdk.Stats().videoLoads, 2);
  EXPECT_TRUE(StepUntil([&] { return video->IsLoaded(); }));
  EXPECT_FALSE(video->IsWaitingToRetry());
}

TEST_F(AdWrappers, ARewardAndACloseBeforeTheSameFrameReachTheListenersInThatOrder) {
  AdMobRewardVideo* video = AdMobRewardVideo::Instance();
  ASSERT_TRUE(StepUntil([&] { return video->IsLoaded(); }));
  // The listeners are added with close first, so the reward arriving first cannot be a result of
  // the order of registration.
  Listen(video->OnAdClose, "close");
  Listen(video->OnAdRewarded, "reward");
  ASSERT_TRUE(video->Show());
  ASSERT_TRUE(StepUntil([&] { return AdOnScreen() && AdOnScreen()->Completed(); }));
  // The viewer closes the finished video before the game's next frame.
  AdOnScreen()->Close();
  ASSERT_TRUE(WaitForLog("HandleRewardBasedVideoClosed event received"));
  EXPECT_TRUE(heard.empty()) << "nothing reaches the listeners off the main thread";
  // This one frame must deliver both events, which is why both entries below carry the same frame
  // number.
  runtime.Step();
  const std::string frame = std::to_string(runtime.FrameCount());
  EXPECT_EQ(heard, (std::vector<std::string>{"reward@" + frame, "close@" + frame}));
  EXPECT_EQ(log.CountText("AdMob Rewarded"), 1);
  EXPECT_TRUE(StepUntil([&] { return video->IsLoaded(); })) << "the next video is asked for at once";
}

TEST_F(AdWrappers, AVideoClosedEarlyOnlyCloses) {
  AdMobRewardVideo* video = AdMobRewardVideo::Instance();
  ASSERT_TRUE(StepUntil([&] { return video->IsLoaded(); }));
  Listen(video->OnAdRewarded, "reward");
  Listen(video->OnAdClose, "close");
  ASSERT_TRUE(video->Show());
  ASSERT_TRUE(StepUntil([&] { return driver.Exists("AdCloseButton"); }));
  driver.Click("AdCloseButton");
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  // Runs on for a whole video length after the close, so a reward that came late would still be
  // caught.
  runtime.StepSeconds(sdk.Settings().videoSeconds);
  ASSERT_EQ(heard.size(), 1u);
  // Compares just the six characters "close@", as the frame number depends on thread timing.
  EXPECT_EQ(heard[0].substr(0, 6), "close@");
}

TEST_F(AdWrappers, TwoLeavesGuardedByOneInterstitialTheSecondGoesAtOnceWhileTheFreshOneLoads) {
  auto* interstitial = runtime.FindObjectOfType<AdMobInterstitial>();
  ASSERT_TRUE(StepUntil([&] { return interstitial->IsLoaded(); }));
  int firstLeft = 0, secondLeft = 0;
  // Returns true when the leave is put off until the advertisement closes, and false, as for the
  // second leave below, when the action has already run.
  EXPECT_TRUE(LeaveThroughInterstitial(interstitial, [&] { ++firstLeft; }));
  EXPECT_TRUE(interstitial->IsShow());
  EXPECT_EQ(firstLeft, 0) << "the first leave waits for the advertisement";
  // The fresh advertisement will take its time.
  sdk.Settings().loadSeconds = 60;
  ASSERT_TRUE(StepUntil([&] { return driver.Exists("AdCloseButton"); }));
  driver.Click("AdCloseButton");
  ASSERT_TRUE(StepUntil([&] { return firstLeft == 1; }));
  EXPECT_FALSE(interstitial->IsShow());
  // One load when the screen opened and one after the close.
  EXPECT_EQ(sdk.Stats().interstitialLoads, 2) << "a fresh advertisement was asked for";
  EXPECT_FALSE(interstitial->IsLoaded());
  EXPECT_FALSE(LeaveThroughInterstitial(interstitial, [&] { ++secondLeft; }));
  EXPECT_EQ(secondLeft, 1) << "the second leave does not wait for an advertisement to load";
  // Further frames would run the first action again if its listener were still attached.
  runtime.StepFrames(3);
  EXPECT_EQ(firstLeft, 1) << "the first listener removed itself";
  EXPECT_EQ(sdk.Stats().interstitialsShown, 1);
  EXPECT_FALSE(interstitial->OnAdClose.HasListeners());
}

TEST_F(AdWrappers, AListenerAddedAfterTheCloseFlagButBeforeTheFrameIsCalled) {
  auto* interstitial = runtime.FindObjectOfType<AdMobInterstitial>();
  ASSERT_TRUE(StepUntil([&] { return interstitial->IsLoaded(); }));
  ASSERT_TRUE(interstitial->Show());
  ASSERT_TRUE(StepUntil([&] { return AdOnScreen() != nullptr; }));
  AdOnScreen()->Close();
  ASSERT_TRUE(WaitForLog("HandleAdClosed event received"));
  // The SDK has already reported the close, but no frame has passed. The listener is still called,
  // so listeners are looked up when the frame delivers the event and not when the flag is set.
  Listen(interstitial->OnAdClose, "late");
  runtime.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "late@" + std::to_string(runtime.FrameCount()));
}

TEST(AD, IsNeverReadyAndShowingDoesNothing) {
  AD ad;
  int successes = 0;
  ad.OnAdSuccessed = [&] { ++successes; };
  EXPECT_FALSE(ad.IsReady());
  ad.ShowAD();
  EXPECT_EQ(successes, 0);
  // The success callback can be reached by calling ADSuccess directly. ADFail must leave the count
  // alone, so it stays at 1.
  ad.ADSuccess();
  ad.ADFail();
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace fennick
