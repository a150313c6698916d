// Quest spots clear their quest once: the reward in the money, the progress stored, one line in
// the game log; a quest that is not in the table or a save that fails leaves everything as it
// was. The game log takes the lines that reach it while it lives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/InGame/Quest/Quest.h"
#include "Packages/Reactive/MessageBroker.h"
#include "tests/Larkmoor/SaveFixture.h"
#include "tests/Support/FullDisk.h"

namespace larkmoor::testing {
namespace {

using QuestProgress = QuestSaveDataRepository::QuestProgress;

class QuestTest : public SaveFixture {
 protected:
  QuestTest() {
    _saveDataManager.SaveMoney(400);
    _quests.Load();
    _rewards.Load();
    _progress.Load();
    reactive::MessageBroker::Default().Receive<GameLogPresenter::GameLogArgs>().Subscribe(
        [this](const GameLogPresenter::GameLogArgs& args) { _lines.push_back(args.messsage); });
  }

  /// The progress the save file holds for `questId` (a fresh repository's reading).
  QuestProgress Stored(int questId) {
    QuestSaveDataRepository reloaded(_saveDataManager);
    reloaded.Load();
    QuestSaveDataRepository::QuestSaveData* record = nullptr;
    reloaded.GetQuestSaveData(questId, record);
    return record->Progress();
  }

  QuestMasterDataRepository _quests;
  RewardMasterDataRepository _rewards;
  QuestSaveDataRepository _progress{_saveDataManager};
  Quest _quest{_quests, _progress, _rewards, _saveDataManager};
  std::vector<std::string> _lines;
};

TEST_F(QuestTest, TheFirstEntryPaysOnceWithOneLogLineAndTheProgressIsStored) {
  // Quest 3 is the gymnasium's, paying reward row 2: 20 coins.
  int moneyUpdates = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++moneyUpdates; });
  EXPECT_EQ(_quest.OnTriggerEnter(3), 20);
  EXPECT_EQ(_saveDataManager.GetMoney(), 420);
  EXPECT_EQ(moneyUpdates, 1) << "the money and the progress are one save";
  EXPECT_EQ(_lines, (std::vector<std::string>{"Mission:3:QuestGymnasiumをクリアしました"}));
  EXPECT_EQ(Stored(3), QuestProgress::Clear);

  // Again, and again from a later visit with fresh repositories: nothing more.
  EXPECT_EQ(_quest.OnTriggerEnter(3), std::nullopt);
  QuestSaveDataRepository nextVisit(_saveDataManager);
  nextVisit.Load();
  Quest later(_quests, nextVisit, _rewards, _saveDataManager);
  EXPECT_EQ(later.OnTriggerEnter(3), std::nullopt);
  EXPECT_EQ(_saveDataManager.GetMoney(), 420);
  EXPECT_EQ(_lines.size(), 1u);
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 0);
}

TEST_F(QuestTest, AQuestNotInTheTableIsNeitherClearedNorPaid) {
  EXPECT_EQ(_quest.OnTriggerEnter(99), std::nullopt);
  EXPECT_EQ(_saveDataManager.GetMoney(), 400);
  EXPECT_TRUE(_lines.empty());
  EXPECT_FALSE(_saveDataManager.KeyExists(QuestSaveDataRepository::SaveDataQuestProgressKey));
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 2) << "looked up twice, once to test and once to clear";
  EXPECT_TRUE(_log.ContainsText("not found questId=99"));
  // The look-ups made an open record, stored with the next quest cleared.
  _quest.OnTriggerEnter(1);
  EXPECT_EQ(Stored(99), QuestProgress::None);
  EXPECT_EQ(Stored(1), QuestProgress::Clear);
}

TEST_F(QuestTest, ASaveThatFailsLeavesTheQuestOpenForTheNextVisit) {
  {
    testsupport::FullDisk full;
    EXPECT_EQ(_quest.OnTriggerEnter(7), std::nullopt);
  }
  EXPECT_EQ(_saveDataManager.GetMoney(), 400);
  EXPECT_TRUE(_lines.empty()) << "no line for a clear the save does not hold";
  EXPECT_FALSE(_quest.IsClear(7));
  // Once the disk takes writes again, the same spot pays.
  EXPECT_EQ(_quest.OnTriggerEnter(7), 50);
  EXPECT_EQ(_saveDataManager.GetMoney(), 450);
  EXPECT_EQ(_lines.size(), 1u);
}

TEST_F(QuestTest, TheGameLogTakesLinesWhileItLivesAndThoseLeftForItFirst) {
  engine::ResourceRegistry& registry = engine::Resources::Registry();
  registry.RegisterPrefab(GameLogPresenter::ContentPath, GameLogPresenter::BuildContent);
  PendingGameLog::Instance()->Add("Mission:12:QuestDragonをクリアしました");
  auto makeLog = [] {
    engine::GameObject* window = engine::GameObject::Create("GameLog");
    window->AddComponent<engine::RectTransform>();
    engine::GameObject* content = engine::GameObject::Create("Content", &window->GetTransform());
    content->AddComponent<engine::RectTransform>();
    auto* view = window->AddComponent<GameLogView>();
    view->Content = &content->GetTransform();
    auto* log = window->AddComponent<GameLogPresenter>();
    log->_gameLogView = view;
    return log;
  };
  GameLogPresenter* log = makeLog();
  _runtime.Step();
  _quest.OnTriggerEnter(2);
  log->AddLog("2026/03/05 12:00:00");
  std::vector<std::string> shown;
  for (engine::Transform* line : log->_gameLogView->Content->Children()) {
    EXPECT_EQ(line->GetGameObject().Name(), "log");
    shown.push_back(line->GetGameObject().GetComponent<GameLogContentView>()->Text->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Mission:12:QuestDragonをクリアしました",
                                             "Mission:2:QuestLibraryをクリアしました", "2026/03/05 12:00:00"}));

  // A log that is gone hears nothing; the next one hears each line once.
  engine::Object::Destroy(&log->GetGameObject());
  _runtime.Step();
  GameLogPresenter* next = makeLog();
  _runtime.Step();
  _quest.OnTriggerEnter(4);
  EXPECT_EQ(next->LineCount(), 1);
}

}  // namespace
}  // namespace larkmoor::testing
