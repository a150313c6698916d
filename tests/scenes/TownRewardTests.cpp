// The town's rewards played through the town scene: the treasure box on its timer with its
// dialog and video, the daily bonus on a new day, and the extra-points panel's dialogs.
#include <gtest/gtest.h>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Larkmoor/InGame/Reward/AdditionalPointPresenter.h"
#include "Larkmoor/InGame/Reward/TreasureBoxDialogPresenter.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Scenes/RewardDialogs.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/Ads/MobileAds.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/Localize.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using namespace std::chrono_literals;

// Plays the paid extras of the town against a clock the tests control. The fixture gives the
// platform a temporary data folder and a clock that reads now, then registers the scenes and
// creates the save. Two kinds of time are kept apart: stepping the driver runs the box timer and
// the videos, while only a change to now brings a new day. The tests compare the money before and
// after each choice, so a reward paid twice, too early or for an unfinished video shows up. The
// last test builds a small scene with just the extra-points panel.
struct TownRewards : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  // Noon keeps the start far from midnight, and adding 24 hours lands on noon of the next day.
  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + 12h;

  TownRewards() {
    auto& platform = runtime.GetService<engine::PlatformSettings>();
    platform.dataFolder = folder.Path();
    // The lambda reads the member at each call, so a test moves the game's clock just by changing
    // now.
    platform.now = [this] { return now; };
    RegisterLarkmoor(runtime);
    SaveDataManager::Instance()->CreateInitialData();
  }

  void EnterTown() {
    runtime.LoadScene(InGameScenePath);
    driver.StepFrames(3);
  }
  int Money() { return SaveDataManager::Instance()->GetMoney(); }
  std::string TextOf(const std::string& name) { return driver.Find(name).GetComponent<engine::Text>()->GetText(); }

  /// Waits for the box, brought in front of the player so the camera sees it.
  void WaitForTheBox() {
    auto* spawner = runtime.FindObjectOfType<TreasureBoxSpawner>();
    // Set before the timer runs out, so the box appears here. With the player at (2, 0, 1) it
    // comes at (2.8, 0, 4.5).
    spawner->spawnPosition = driver.Find("Player").GetTransform().Position() + engine::Vector3(0.8f, 0, 3.5f);
    // The spawner's wait is in milliseconds and the driver takes seconds, so 60000 would be
    // stepped as 60.
    driver.StepSeconds(spawner->initialNextSpawnMilliseconds / 1000.0);
    ASSERT_TRUE(spawner->ExistsTreasureBox());
    // The baked chest, not the stand-in for a model that could not be read.
    ASSERT_NE(spawner->CurrentBox()->GetTransform().Find("Sparkle"), nullptr);
  }
  /// Plays the rewarded video to its end (or closes it early) and closes it.
  void WatchVideo(bool toTheEnd) {
    auto& settings = ads::MobileAds::Current().Settings();
    // Both lengths come from the ad settings, so the helper follows them if they change. The
    // shorter one closes the video without earning its reward.
    driver.StepSeconds(toTheEnd ? settings.videoSeconds : settings.closeButtonSeconds);
    driver.Click("AdCloseButton");
    driver.StepFrames(2);
  }
};

TEST_F(TownRewards, TheTreasureBoxComesOnTheTimerAndItsVideoPaysOnlyWhenWatched) {
  EnterTown();
  // All three endings must use up the box, but only the last may pay. They run in one town, so
  // each round also shows that the ending before it did not stop the next box.
  for (const char* ending : {"leave", "early", "watched"}) {
    WaitForTheBox();
    const int before = Money();
    driver.Click("TreasureBox");
    ASSERT_TRUE(driver.Exists("TreasureBoxDialog")) << ending;
    EXPECT_EQ(TextOf("RewardCanvas/TreasureBoxDialog/Panel/DialogText/Text"),
              "You found a treasure box! Watch a video to open it.");
    if (std::string(ending) == "leave") {
      driver.Click("DiscardButton");
    } else {
      driver.Click("WatchMovieButton");
      EXPECT_FALSE(driver.Exists("TreasureBoxDialog")) << "the dialog gives way to the video";
      WatchVideo(std::string(ending) == "watched");
    }
    driver.StepFrames(2);
    EXPECT_FALSE(driver.Exists("TreasureBoxDialog")) << ending;
    EXPECT_FALSE(runtime.FindObjectOfType<TreasureBoxSpawner>()->ExistsTreasureBox()) << ending;
    EXPECT_EQ(Money(), before + (std::string(ending) == "watched" ? 5 : 0)) << ending;
    // The dialog is closed by now, yet its presenter is still found by the lookup with true and
    // must have reached its final state.
    EXPECT_EQ(runtime.FindObjectOfType<TreasureBoxDialogPresenter>(true)->GetState(),
              TreasureBoxDialogPresenter::State::Finish);
    // The next box comes three minutes after this one was taken.
    driver.StepSeconds(180.0 - 60.0);
  }
}

TEST_F(TownRewards, TheDailyBonusWelcomesThePlayerBackOnANewDay) {
  auto* save = SaveDataManager::Instance();
  EnterTown();
  EXPECT_FALSE(driver.Exists("WelcomeBackDialog")) << "the very first day has nothing to welcome back to";
  // A day is stored as one number, year * 10000 + month * 100 + day. The first visit stores it
  // although no dialog was shown.
  EXPECT_EQ(save->LoadResettedDailyBonusDateTime(), 20260305);
  EnterTown();
  EXPECT_FALSE(driver.Exists("WelcomeBackDialog")) << "the same day";

  // The clock is moved before the town is entered again, since the new day is noticed on entering.
  now += 24h;
  // Any count above zero would do. It is there so that the return to 0 further down can be seen.
  save->SaveWatchPointAddedVideoTimes(3);
  EnterTown();
  ASSERT_TRUE(driver.Exists("WelcomeBackDialog"));
  EXPECT_EQ(TextOf("EarnedCoinText"), "25");
  // Read with the dialog already open, so the sum below proves that the coins come with the button
  // and not with the dialog.
  const int before = Money();
  driver.Click("CollectButton");
  EXPECT_FALSE(driver.Exists("WelcomeBackDialog"));
  EXPECT_EQ(Money(), before + 25);
  EXPECT_EQ(save->LoadResettedDailyBonusDateTime(), 20260306);
  EXPECT_EQ(save->LoadWatchPointAddedVideoTimes(), 0) << "the day's videos start again";

  // The next day, the video doubles it; a video closed early brings the dialog back.
  now += 24h;
  EnterTown();
  driver.StepFrames(2);
  driver.Click("CollectDoubleButton");
  WatchVideo(false);
  ASSERT_TRUE(driver.Exists("WelcomeBackDialog"));
  // The video closed early has paid neither the double nor the plain bonus.
  EXPECT_EQ(Money(), before + 25);
  driver.StepSeconds(1.0);  // the next video loads
  driver.Click("CollectDoubleButton");
  WatchVideo(true);
  EXPECT_FALSE(driver.Exists("WelcomeBackDialog"));
  // 25 from the day before and twice 25 for this one, 75 in all since the first reading.
  EXPECT_EQ(Money(), before + 25 + 50);
  EXPECT_EQ(save->LoadResettedDailyBonusDateTime(), 20260307);
}

TEST_F(TownRewards, TheExtraPointsDialogOffersAVideoUntilTheDaysAreUsedUp) {
  // A scene of its own keeps the town's other windows out of the way. The panel and the container
  // are given the same Localize, which is created first because both need it.
  runtime.Scenes().Register("Test/Bonus", [](engine::Scene& scene) {
    auto* localize = engine::GameObject::Create("Localize")->AddComponent<shared::Localize>();
    scenes::AdditionalPointPanel(scenes::RewardCanvas(), localize)->GetGameObject().SetActive(true);
    inject::InstallScene(scene,
                         {[localize](inject::Container& c) { c.Bind<shared::Localize>().FromInstance(*localize); }});
  });
  runtime.LoadScene("Test/Bonus");
  driver.StepFrames(3);
  auto* save = SaveDataManager::Instance();
  EXPECT_FALSE(driver.Find("PuzzleButton").GetComponent<engine::Button>()->Interactable());

  // The count is written straight into the save, so the limit is reached without playing any
  // videos. At 4 of 5 one is left and the dialog still asks.
  save->SaveWatchPointAddedVideoTimes(4);
  driver.Click("MovieButton");
  EXPECT_TRUE(driver.Exists("YesButton"));
  EXPECT_EQ(TextOf("Description"), "Watch a video for 10 coins?\nVideos today: 4 of 5");
  driver.Click("NoButton");
  // Lets the first dialog go before the button is pressed again.
  driver.StepFrames(1);

  // The count is changed while the scene stays loaded, so the second click must read it afresh. At
  // 5 of 5 there is nothing left to offer, and OK takes the place of the question.
  save->SaveWatchPointAddedVideoTimes(5);
  driver.Click("MovieButton");
  EXPECT_FALSE(driver.Exists("YesButton"));
  EXPECT_TRUE(driver.Exists("OkButton"));
  EXPECT_EQ(TextOf("Description"), "No more videos today. Come back tomorrow!\nVideos today: 5 of 5");
}

}  // namespace
}  // namespace larkmoor
