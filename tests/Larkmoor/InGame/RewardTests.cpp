// The town's coin rewards and clocks as plain rules: the large-number text, the daily reset, the
// time away, the bonus video's pay, the treasure-box spawner and its timer.
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Larkmoor/Common/DoubleExtension.h"
#include "Larkmoor/InGame/Reward/BonusVideoReward.h"
#include "Larkmoor/InGame/Reward/DailyBonus.h"
#include "Larkmoor/InGame/Reward/NotPlayingGameTime.h"
#include "Larkmoor/InGame/Reward/TimeUtil.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawnTimer.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"
#include "Larkmoor/Share/GameConstants.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace larkmoor {
namespace {

using namespace std::chrono_literals;

/// The save fixture with a clock the test moves.
struct Rewards : testing::SaveFixture {
  TimePoint now = TimePoint(std::chrono::seconds(Now));
  // The lambda captures this and returns now by value at each call, so a test moves the clock just
  // by assigning or adding to now; nothing has to be installed again.
  Rewards() {
    engine::PlatformSettings::Current().now = [this] { return now; };
  }
  /// Noon (universal time) of a date: the same local date in every time zone of the world.
  static TimePoint Noon(int year, unsigned month, unsigned day) {
    return std::chrono::sys_days(std::chrono::year(year) / month / day) + 12h;
  }
};

// Amounts up to and including 1000 carry no suffix and lose their fraction, so 999.9 gives 999.
// Above that, three digits are kept, and a value that rounds up to 1000 moves on to the next
// suffix: 999999 would be 1000k and becomes 1m. After k, m, b and t come the letters A to Z, one
// per factor of 1000, then pairs: 3.2e92 is 320 times 1e90, 25 steps past A at 1e15, hence Z.
TEST(DoubleExtension, LargeAmountsAreThreeDigitsAndASuffix) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0, "0"},       {-3, "0"},        {999.9, "999"}, {1000, "1000"},   {1001, "1k"},
      {1500, "1.5k"}, {12345, "12.3k"}, {999999, "1m"}, {2e9, "2b"},      {4.56e12, "4.56t"},
      {1e15, "1A"},   {3.2e92, "320Z"}, {1e93, "1AA"},  {1e308, "100CT"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(DoubleExtension::ToHumanReadableString(amount), text) << amount;
  // Index 0 is the place before k, which puts A at 5 and AA at 31. For 307 that leaves 276 = 10 *
  // 26 + 16, the letters K and Q.
  EXPECT_EQ(DoubleExtension::Suffix(307), "KQ") << "the last of the 308 suffixes";
  EXPECT_EQ(DoubleExtension::Suffix(308), "");
}

TEST_F(Rewards, TheDailyResetIsDueOnANewDayNewYearsDayIncluded) {
  DailyBonus daily(_saveDataManager);
  EXPECT_TRUE(daily.ShouldResetDailyBonus()) << "nothing stamped yet";
  EXPECT_FALSE(daily.HasResetStamp());

  now = Noon(2026, 12, 31);
  EXPECT_EQ(DailyBonus::GetTodayInt(), 20261231);
  // A count other than zero is stored first, so that the zero read after the reset can only come
  // from the reset itself.
  _saveDataManager.SaveWatchPointAddedVideoTimes(4);
  daily.ResetDailyBonus();
  EXPECT_EQ(_saveDataManager.LoadResettedDailyBonusDateTime(), 20261231);
  EXPECT_EQ(_saveDataManager.LoadWatchPointAddedVideoTimes(), 0);
  EXPECT_FALSE(daily.ShouldResetDailyBonus());
  now += 6h;
  EXPECT_FALSE(daily.ShouldResetDailyBonus()) << "still the same day";

  now = Noon(2027, 1, 1);
  // The day is kept as year, month and day in one number, so it still grows over New Year, from
  // 20261231 to 20270101. A day of the year would fall from 365 to 1 here.
  EXPECT_LT(20261231, DailyBonus::GetTodayInt());
  EXPECT_TRUE(daily.ShouldResetDailyBonus());
}

TEST_F(Rewards, TimeAwayCountsFromTheStoredLocalSeconds) {
  // A negative stored time counts as no time away, unlike a missing key, which counts from zero
  // and gives the whole clock value.
  engine::PlayerPrefs::SetString(NotPlayingGameTime::ResumeKey, "-1");
  EXPECT_EQ(NotPlayingGameTime::getResumeTime(), 0);
  engine::PlayerPrefs::DeleteKey(NotPlayingGameTime::ResumeKey);
  EXPECT_EQ(NotPlayingGameTime::getResumeTime(), TimeUtil::GetUnixTime(now)) << "nothing stored: since 1970";
  NotPlayingGameTime::Save();
  now += 95s;
  EXPECT_EQ(NotPlayingGameTime::getResumeTime(), 95);
  // GetUnixTime counts local seconds, so it differs from the universal count by exactly the zone's
  // offset. Both ends of a time-away sum must come from the same one of the two, or the offset
  // ends up in the result.
  EXPECT_EQ(TimeUtil::GetUnixTime(now) - UnixTime::ToUnixTime(now), LocalOffsetSeconds(now));
  // GetDateTime takes the offset out again; only the fraction of a second is lost on the way there
  // and back.
  EXPECT_EQ(TimeUtil::GetDateTime(TimeUtil::GetUnixTime(now)), std::chrono::floor<std::chrono::seconds>(now));
}

TEST_F(Rewards, ABonusVideoPaysUntilTheDaysVideosAreUsedUp) {
  BonusVideoReward reward(_saveDataManager);
  const int before = _saveDataManager.GetMoney();
  int paid = 0;
  // Two more tries than the day allows: the refused ones must return false, pay nothing and leave
  // the stored count at the limit, which the three checks below confirm.
  for (int i = 0; i < GameConstants::WatchPointAddedVideoTimesPerDay + 2; ++i) paid += reward.Grant() ? 1 : 0;
  EXPECT_EQ(paid, GameConstants::WatchPointAddedVideoTimesPerDay);
  EXPECT_EQ(_saveDataManager.GetMoney(), before + paid * GameConstants::RewardVideoAdditionalMoney);
  EXPECT_EQ(_saveDataManager.LoadWatchPointAddedVideoTimes(), GameConstants::WatchPointAddedVideoTimesPerDay);
}

TEST_F(Rewards, TwoSpawnsMakeTwoBoxesAndDespawnRemovesTheSecond) {
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<TreasureBoxSpawner>();
  spawner->boxTemplate = [](engine::Transform* parent) { return engine::GameObject::Create("Box", parent); };
  spawner->Spawn();
  engine::GameObject* first = spawner->CurrentBox();
  // A Ref turns false once its object is destroyed, while the plain pointer would dangle. The
  // checks after Despawn therefore go through the Refs.
  engine::Ref<engine::GameObject> firstBox = first;
  spawner->Spawn();
  engine::GameObject* second = spawner->CurrentBox();
  engine::Ref<engine::GameObject> secondBox = second;
  EXPECT_NE(first, second);
  EXPECT_EQ(second->GetTransform().Position(), spawner->GetSpawnPosition());
  spawner->Despawn();
  // The removal is checked only after a full frame, so Despawn need not destroy the box inside the
  // call.
  _runtime.Step();
  EXPECT_FALSE(spawner->ExistsTreasureBox());
  EXPECT_FALSE(secondBox) << "the second box was removed";
  EXPECT_TRUE(firstBox) << "the first box was forgotten, not removed";
}

TEST_F(Rewards, TheTownsTimerSpawnsOnTheSpawnersTiming) {
  auto* object = engine::GameObject::Create("Spawner");
  auto* spawner = object->AddComponent<TreasureBoxSpawner>();
  spawner->boxTemplate = [](engine::Transform* parent) { return engine::GameObject::Create("Box", parent); };
  auto* timer = object->AddComponent<TreasureBoxSpawnTimer>();
  // The timer is given its spawner before the first frame, because that frame starts it.
  timer->_treasureBoxSpawner = spawner;
  _runtime.Step();  // starts
  // Spawn times are in milliseconds and StepSeconds takes seconds. Stopping one second short and
  // then adding that second pins the moment of the first box from both sides.
  _runtime.StepSeconds(spawner->initialNextSpawnMilliseconds / 1000.0 - 1.0);
  EXPECT_FALSE(spawner->ExistsTreasureBox());
  _runtime.StepSeconds(1.0);
  EXPECT_TRUE(spawner->ExistsTreasureBox()) << "the first box after a minute";
  _runtime.StepSeconds(600);
  EXPECT_EQ(timer->SpawnedCount(), 1) << "no second box while the first is there";
  // One box has already been spawned, so the last allowed one comes in round
  // TreasureBoxSpawnMaxTimes - 1. The two rounds after it must bring nothing, and the final one
  // also calls Despawn with no box there.
  for (int taken = 1; taken <= GameConstants::TreasureBoxSpawnMaxTimes + 1; ++taken) {
    spawner->Despawn();
    _runtime.StepSeconds(spawner->nextSpawnMilliseconds / 1000.0 + 1.0);
  }
  EXPECT_EQ(timer->SpawnedCount(), GameConstants::TreasureBoxSpawnMaxTimes);
  EXPECT_FALSE(spawner->ExistsTreasureBox()) << "no more boxes this visit";
}

}  // namespace
}  // namespace larkmoor
