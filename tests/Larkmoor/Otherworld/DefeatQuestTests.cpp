// Defeating the dragon clears the table's defeat quest once: its reward in the money, its
// progress stored, its line waiting for the town's game log.
#include <gtest/gtest.h>

#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Otherworld/DefeatQuest.h"
#include "tests/Larkmoor/SaveFixture.h"
#include "tests/Support/FullDisk.h"

namespace larkmoor::testing {
namespace {

// Members are built in declaration order, so the three repositories must stay above _defeatQuest,
// which is constructed from them. The constructor body then loads all three before a test can
// report a defeat.
class DefeatQuestTest : public SaveFixture {
 protected:
  DefeatQuestTest() {
    _quests.Load();
    _rewards.Load();
    _progress.Load();
  }

  QuestMasterDataRepository _quests;
  RewardMasterDataRepository _rewards;
  QuestSaveDataRepository _progress{_saveDataManager};
  DefeatQuest _defeatQuest{_quests, _progress, _rewards};
};

TEST_F(DefeatQuestTest, TheFirstDefeatClearsTheDragonQuestAndPaysItsReward) {
  const int money = _saveDataManager.GetMoney();
  const auto cleared = _defeatQuest.OnEnemyDefeated();
  ASSERT_EQ(cleared, (std::vector<DefeatQuest::Cleared>{{12, "QuestDragon", 200, "RewardCoins200"}}))
      << "the table's one quest of condition 2, with reward row 8";
  // The 200 is compared with the money read before the defeat, so the test does not depend on what
  // the fixture starts with.
  EXPECT_EQ(_saveDataManager.GetMoney(), money + 200);
  EXPECT_EQ(PendingGameLog::Instance()->Lines(), (std::vector<std::string>{"Mission:12:QuestDragonをクリアしました"}));

  // Stored: a fresh repository reads it cleared, and a second defeat pays nothing.
  QuestSaveDataRepository reloaded(_saveDataManager);
  reloaded.Load();
  EXPECT_TRUE(reloaded.IsCleared(12));
  EXPECT_TRUE(_defeatQuest.OnEnemyDefeated().empty());
  EXPECT_EQ(_saveDataManager.GetMoney(), money + 200);
  // Lines() only looks, while Take() hands the lines over and empties the log. One line here,
  // after two defeats, also shows that the second defeat added none.
  EXPECT_EQ(PendingGameLog::Instance()->Take().size(), 1u);
  EXPECT_TRUE(PendingGameLog::Instance()->Lines().empty()) << "handed over once";
}

TEST_F(DefeatQuestTest, ADefeatThatCannotBeSavedClearsNothingAndTheNextOnePays) {
  const int money = _saveDataManager.GetMoney();
  {
    // Writes fail only while this object lives. The inner block ends it, so the defeat further
    // down can be saved again.
    testsupport::FullDisk full;
    EXPECT_TRUE(_defeatQuest.OnEnemyDefeated().empty());
  }
  EXPECT_EQ(_saveDataManager.GetMoney(), money);
  EXPECT_FALSE(_progress.IsCleared(12)) << "memory as the file";
  EXPECT_TRUE(PendingGameLog::Instance()->Lines().empty());
  EXPECT_TRUE(_log.ContainsText("Progress could not be saved")) << "the player is told";
  // The failed attempt left quest 12 uncleared in memory too, and that is why this defeat still
  // finds it. Had the progress stayed marked, the list would be empty and the 200 lost.
  EXPECT_EQ(_defeatQuest.OnEnemyDefeated().size(), 1u);
  EXPECT_EQ(_saveDataManager.GetMoney(), money + 200);
}

}  // namespace
}  // namespace larkmoor::testing
