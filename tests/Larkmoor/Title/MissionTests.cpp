// The missions list: every quest of the table in order with its reward and a progress label,
// rebuilt from the saved progress each time it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Title/MissionContentPresenter.h"
#include "Larkmoor/Title/MissionPresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace larkmoor::testing {
namespace {

using QuestProgress = QuestSaveDataRepository::QuestProgress;

// Builds the missions list by hand in the active scene, on real repositories, and reads back the
// texts of its entries.
class MissionTest : public SaveFixture {
 protected:
  /// A list over the quest table at `questPath`.
  MissionPresenter* MakeList(const std::string& questPath = "MasterData/Quest") {
    // Created per list because the table path differs between tests, and kept in the fixture
    // because the container is handed this very instance.
    _quests = std::make_unique<QuestMasterDataRepository>(questPath);
    _quests->Load();
    _rewards.Load();
    _progress.Load();
    // The bindings point at the fixture's own repositories, so what a test loads into them later
    // is what the list works with.
    inject::InstallScene(_runtime.ActiveScene(), {[this](inject::Container& c) {
                           c.Bind<QuestMasterDataRepository>().FromInstance(*_quests);
                           c.Bind<QuestSaveDataRepository>().FromInstance(_progress);
                           c.Bind<RewardMasterDataRepository>().FromInstance(_rewards);
                           c.Bind<SaveDataManager>().FromInstance(_saveDataManager);
                           c.BindFactory<MissionContentPresenter>(MissionContentPresenter::Build);
                         }});
    auto* list = engine::GameObject::Create("Mission");
    list->AddComponent<engine::RectTransform>();
    auto* content = engine::GameObject::Create("Content", &list->GetTransform());
    content->AddComponent<engine::RectTransform>();
    auto* presenter = list->AddComponent<MissionPresenter>();
    // Entries are placed under this transform, so it has to be set before the list is shown.
    presenter->Content = &content->GetTransform();
    // Left inactive, so that a test opens it itself with Show.
    list->SetActive(false);
    return presenter;
  }

  // One entry as the player reads it. The defaulted comparison lets a test check whole entries, or
  // the whole list, at once.
  struct Shown {
    std::string object, name, reward, label;
    bool operator==(const Shown&) const = default;
  };
  static std::vector<Shown> Entries(MissionPresenter& list) {
    std::vector<Shown> shown;
    // Children come in the order in which they are laid out, so comparing the result also checks
    // the table order.
    for (engine::Transform* child : list.Content->Children()) {
      auto* view = child->GetGameObject().GetComponent<MissionContentView>();
      shown.push_back({child->GetGameObject().Name(), view->nameText->GetText(), view->detailText->GetText(),
                       view->buttonText->GetText()});
    }
    return shown;
  }

  std::unique_ptr<QuestMasterDataRepository> _quests;
  RewardMasterDataRepository _rewards;
  // Shares the save manager with any other repository a test creates, which is how progress
  // written elsewhere reaches the list.
  QuestSaveDataRepository _progress{_saveDataManager};
};

TEST_F(MissionTest, EveryQuestIsListedInTableOrderAndAClearedOneShowsClearTheNextTimeItOpens) {
  MissionPresenter* list = MakeList();
  list->Show();
  std::vector<Shown> shown = Entries(*list);
  ASSERT_EQ(shown.size(), 12u);
  // Nothing has been saved yet, so a quest without progress must still get its "not tried" label.
  EXPECT_EQ(shown[0], (Shown{"1:MissionProductContent", "QuestSchoolGate", "RewardCoins10", "未挑戦"}));
  EXPECT_EQ(shown[11], (Shown{"12:MissionProductContent", "QuestDragon", "RewardCoins200", "未挑戦"}));
  EXPECT_TRUE(list->Content->Find("3:MissionProductContent")->Find("PurchaseButton_3"));

  // Cleared in the town (another scene's repository wrote it): the list read at the next opening.
  QuestSaveDataRepository town(_saveDataManager);
  town.Load();
  // The repository hands out a pointer to its record; the change made through it reaches the save
  // with `town.Save()`.
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  town.GetQuestSaveData(3, record);
  record->SetProgress(QuestProgress::Clear);
  town.GetQuestSaveData(5, record);
  record->SetProgress(QuestProgress::InProgress);
  town.Save();
  // This repository was loaded before the town saved, so it has to read the save again before the
  // list opens.
  _progress.Load();
  list->Show();
  shown = Entries(*list);
  ASSERT_EQ(shown.size(), 12u) << "rebuilt, not added to";
  // Indexes count from 0 while quest ids count from 1: entry 2 is quest 3 and entry 4 is quest 5.
  // Entry 3, quest 4, was not touched and keeps its first label.
  EXPECT_EQ(shown[2].label, "クリア");
  EXPECT_EQ(shown[4].label, "挑戦中");
  EXPECT_EQ(shown[3].label, "未挑戦");
  // 3 has no label, and the lookup throws instead of returning a wrong text.
  EXPECT_THROW(MissionContentView::GetQuestState(static_cast<QuestProgress>(3)), std::out_of_range);
}

TEST_F(MissionTest, AQuestWithoutItsRewardRowShowsItsNameOnlyAndIsLogged) {
  const std::filesystem::path folder = _folder.Path() / "assets";
  std::filesystem::create_directories(folder / "Test");
  // The stream is a temporary, so the file is closed and complete at the end of this statement,
  // before the table is loaded. Quest 40 names reward 77, which has no row, while quest 1 has a
  // valid reward.
  std::ofstream(folder / "Test" / "Quest.json") << R"({"sheets":[{"name":"Quest","list":[
    {"id":1,"name":"QuestSchoolGate","reward":1,"condition":1,"repetition":0,"open":1},
    {"id":40,"name":"QuestNowhere","reward":77,"condition":1,"repetition":0,"open":1}]}]})";
  // Has to come before MakeList, which loads "Test/Quest" from this folder, named without its
  // extension.
  engine::Resources::Registry().AddAssetFolder(folder, true);
  MissionPresenter* list = MakeList("Test/Quest");
  list->Show();
  // The broken quest keeps its place and its name, with reward and button label empty, and the
  // quest before it is unaffected.
  EXPECT_EQ(Entries(*list),
            (std::vector<Shown>{{"1:MissionProductContent", "QuestSchoolGate", "RewardCoins10", "未挑戦"},
                                {"40:MissionProductContent", "QuestNowhere", "", ""}}));
  EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "UpdateView"));
}

}  // namespace
}  // namespace larkmoor::testing
