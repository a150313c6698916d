// The stand-in ads SDK: answers and events from its own thread, the network settings, and what it
// draws over every scene.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Packages/Ads/BannerView.h"
#include "Packages/Ads/InterstitialAd.h"
#include "Packages/Ads/MobileAds.h"
#include "Packages/Ads/RewardBasedVideoAd.h"

namespace ads {
namespace {

using namespace std::chrono_literals;

// Runs each test against a real runtime with two small scenes. Members are built from top to
// bottom and torn down in reverse, so the log capture spans the runtime's whole life, and the
// driver, which is given the runtime, has to stay below it.
struct AdsSdk : ::testing::Test {
  engine::LogCapture log;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  MobileAds& sdk = MobileAds::Current();

  AdsSdk() {
    runtime.Scenes().Register("Test/Menu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
    runtime.Scenes().Register("Test/Next", [](engine::Scene&) { engine::GameObject::Create("Next"); });
    runtime.LoadScene("Test/Menu");
    runtime.Step();
  }

  /// Steps until `done` holds; the SDK's thread gets time between frames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is asked before each frame, so one that already holds costs no frame. With 600
    // frames and at least 1 ms of sleep after each, a condition that never holds gives up after no
    // less than 0.6 s of real time.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      runtime.Step();
      std::this_thread::sleep_for(1ms);
    }
    // Asked once more after the loop, so a condition met by the very last frame still counts.
    return done();
  }

  std::string TextOf(const std::string& name) { return driver.Find(name).GetComponent<engine::Text>()->GetText(); }
};

TEST_F(AdsSdk, AnswersAndEventsComeFromTheSdkThreadAfterTheLoadTime) {
  // Without settling, an answer no longer has to be in by the end of a frame. The test must then
  // wait for it with StepUntil, where the other tests need a single Step.
  sdk.Settings().settleEachFrame = false;
  sdk.Settings().loadSeconds = 0.5;
  auto ad = InterstitialAd::Create(TestAdUnits::Interstitial);
  std::atomic<bool> loaded{false};
  // A plain variable is enough here: the handler writes it before it stores to the atomic flag,
  // and the test reads it only after seeing that flag set.
  std::thread::id reporter;
  ad->OnAdLoaded.Add([&] {
    reporter = std::this_thread::get_id();
    loaded = true;
  });
  ad->LoadAd(AdRequest::Builder().Build());
  // Fourteen frames stay under the 0.5 s load time as long as a frame is shorter than about 0.036
  // s.
  runtime.StepFrames(14);
  // Real time passes here but no game time, which gives the SDK's thread a chance to answer too
  // early. Without the pause the next check could pass merely because that thread had not run yet.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(ad->IsLoaded()) << "half a second of game time has not passed";
  ASSERT_TRUE(StepUntil([&] { return loaded.load(); }));
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_NE(reporter, std::this_thread::get_id());
}

TEST_F(AdsSdk, TheNetworkSettingsDecideHowALoadFails) {
  struct Case {
    std::string name;
    std::function<void(AdsSettings&, engine::PlatformSettings&)> set;
    std::string unit;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no fill", [](AdsSettings& s, engine::PlatformSettings&) { s.fillRate = 0; }, TestAdUnits::Interstitial,
       "No fill"},
      {"failure", [](AdsSettings& s, engine::PlatformSettings&) { s.failure = "Internal error"; },
       TestAdUnits::Interstitial, "Internal error"},
      {"unreachable", [](AdsSettings& s, engine::PlatformSettings&) { s.reachable = false; }, TestAdUnits::Interstitial,
       "Network Error"},
      {"--offline", [](AdsSettings&, engine::PlatformSettings& p) { p.offline = true; }, TestAdUnits::Interstitial,
       "Network Error"},
      {"no unit", [](AdsSettings&, engine::PlatformSettings&) {}, "", "Invalid ad unit id"},
  };
  auto& platform = engine::PlatformSettings::Current();
  for (const auto& c : cases) {
    // The settings outlive one round of the loop, so they are copied here and put back below. The
    // offline flag belongs to the platform settings, not to this copy, and is reset by itself.
    AdsSettings saved = sdk.Settings();
    c.set(sdk.Settings(), platform);
    auto ad = InterstitialAd::Create(c.unit);
    // A new string for each row: if no failure is reported, the comparison fails instead of
    // finding the text of the row before.
    std::string message;
    ad->OnAdFailedToLoad.Add([&](const AdFailedToLoadEventArgs& args) { message = args.Message; });
    ad->LoadAd(AdRequest::Builder().Build());
    runtime.Step();  // settled at the end of the frame
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_FALSE(ad->IsLoaded()) << c.name;
    sdk.Settings() = saved;
    platform.offline = false;
  }
}

TEST_F(AdsSdk, AnInterstitialCoversEveryScreenUntilItsCloseButtonIsPressed) {
  auto ad = InterstitialAd::Create(TestAdUnits::Interstitial);
  // Atomic because the handlers run on the SDK's thread while the test reads the counts on its
  // own.
  std::atomic<int> opened{0}, closed{0};
  ad->OnAdOpening.Add([&] { ++opened; });
  ad->OnAdClosed.Add([&] { ++closed; });
  ad->LoadAd(AdRequest::Builder().Build());
  runtime.Step();
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  runtime.Step();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(driver.Exists("AdInterstitial"));
  EXPECT_EQ(TextOf("AdCanvas/AdInterstitial/AdBadge/Text"), "Test Ad");
  EXPECT_FALSE(driver.Exists("AdCloseButton")) << "the close button comes after a delay";

  // A scene change goes on underneath; the advertisement stays on top.
  runtime.LoadScene("Test/Next");
  driver.StepSeconds(sdk.Settings().closeButtonSeconds);
  driver.ExpectScene("Test/Next");
  ASSERT_TRUE(driver.Exists("AdCloseButton"));
  EXPECT_EQ(closed, 0);
  driver.Click("AdCloseButton");
  driver.StepFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(driver.Exists("AdInterstitial"));
  EXPECT_FALSE(ad->IsLoaded()) << "an interstitial is shown once";
  // The advertisement is used up, so a second Show must neither raise the opening event nor add to
  // the statistics.
  ad->Show();
  runtime.Step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(sdk.Stats().interstitialsShown, 1);
}

TEST_F(AdsSdk, ARewardedVideoCountsDownAndPaysOnlyWhenWatchedToTheEnd) {
  auto& video = RewardBasedVideoAd::Instance();
  std::atomic<int> rewards{0}, closes{0};
  std::string events;
  // Guards the string of events, which the handlers extend on the SDK's thread and the test reads
  // at the end.
  std::mutex eventsMutex;
  auto note = [&](const char* what) {
    std::lock_guard lock(eventsMutex);
    events += what;
  };
  video.OnAdRewarded.Add([&](const Reward& reward) {
    EXPECT_EQ(reward.Type, "coins");
    ++rewards;
    note("R");
  });
  video.OnAdClosed.Add([&] {
    ++closes;
    note("C");
  });

  // Watched to the end: the reward, then the close.
  video.LoadAd(AdRequest::Builder().Build(), TestAdUnits::RewardedVideo);
  runtime.Step();
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  runtime.Step();
  EXPECT_EQ(TextOf("AdCountdownText"), "Reward in 5 s");
  driver.StepSeconds(2.0);
  EXPECT_EQ(TextOf("AdCountdownText"), "Reward in 3 s");
  EXPECT_EQ(rewards, 0);
  // 2 s and 3 s make up the five seconds first shown. The reward is due at this point, before the
  // advertisement is closed.
  driver.StepSeconds(3.0);
  EXPECT_EQ(TextOf("AdCountdownText"), "Reward earned!");
  EXPECT_EQ(rewards, 1);
  driver.Click("AdCloseButton");
  runtime.Step();
  EXPECT_EQ(closes, 1);

  // Closed early: a close and nothing else.
  video.LoadAd(AdRequest::Builder().Build(), TestAdUnits::RewardedVideo);
  runtime.Step();
  video.Show();
  // This round depends on the close button's delay being shorter than the video; otherwise the
  // reward would be earned before the click.
  driver.StepSeconds(sdk.Settings().closeButtonSeconds);
  driver.Click("AdCloseButton");
  runtime.Step();
  // A whole video length passes after the close, so a countdown that went on running unseen would
  // show up as a second reward.
  driver.StepSeconds(sdk.Settings().videoSeconds);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  std::lock_guard lock(eventsMutex);
  // "RC" comes from the video watched to the end, the last "C" from the one closed early. The
  // handlers were added once and serve both rounds.
  EXPECT_EQ(events, "RCC");
}

TEST_F(AdsSdk, ABannerShowsAtTheBottomOnceLoadedUntilHiddenOrDestroyed) {
  auto banner = BannerView::Create(TestAdUnits::Banner, AdSize::SmartBanner(), AdPosition::Bottom);
  banner->LoadAd(AdRequest::Builder().Build());
  EXPECT_FALSE(driver.Exists("AdBanner"));
  runtime.StepFrames(2);
  ASSERT_TRUE(driver.Exists("AdBanner"));
  auto rect = driver.Find("AdBanner").GetComponent<engine::RectTransform>()->GetScreenRect();
  EXPECT_NEAR(rect.y, 0, 0.5) << "at the bottom edge";
  EXPECT_NEAR(rect.width, runtime.ScreenWidth(), 0.5) << "across the whole width";
  banner->Hide();
  runtime.StepFrames(2);
  EXPECT_FALSE(driver.Exists("AdBanner"));
  // No new LoadAd is needed: hiding keeps the loaded banner, and Show brings it back.
  banner->Show();
  runtime.StepFrames(2);
  EXPECT_TRUE(driver.Exists("AdBanner"));
  banner->Destroy();
  runtime.StepFrames(2);
  EXPECT_FALSE(driver.Exists("AdBanner"));
}

}  // namespace
}  // namespace ads
