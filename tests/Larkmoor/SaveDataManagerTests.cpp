/*
 * Checks the save manager from a first start to a full disk. TitleStart plays the game's start: it
 * writes whatever first-start records are absent and then loads the repositories, so running it
 * twice or on a damaged save shows what is created, repaired or left alone. Other tests call the
 * manager directly for money, purchases, counters, sound settings and transactions, or write raw
 * JSON through its store to set up records that the game would not write itself. Changes of the
 * money are followed through MoneyUpdated, which must come after a successful write and stay
 * silent when the write fails or is undone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Platform/PlayerPrefs.h"
#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/PlayerDataLoader.h"
#include "Larkmoor/Share/SaveDataInitializer.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Shared/SaveFailureNotice.h"
#include "tests/Larkmoor/SaveFixture.h"
#include "tests/Support/FullDisk.h"

namespace larkmoor {
namespace {

// What the title scene does at its start, with the objects its container makes.
struct TitleStart {
  // The members are built in the order they are declared below, and that order matters: the
  // purchaser takes the shop, the initializer takes the purchaser and the selection, and the
  // loader takes the four repositories. The initial data is created before the load, so that the
  // loaded lists already include it.
  explicit TitleStart(SaveDataManager& saveDataManager)
      : playerData(saveDataManager),
        shop(saveDataManager),
        inventory(saveDataManager),
        quests(saveDataManager),
        purchaser(saveDataManager, shop),
        initializer(saveDataManager, purchaser, playerData),
        loader(playerData, shop, inventory, quests) {
    initializer.CreateInitialData();
    loader.Load();
  }
  PlayerDataRepository playerData;
  ShopPlayerDataRepository shop;
  InventoryPlayerDataRepository inventory;
  QuestSaveDataRepository quests;
  ShopPurchaser purchaser;
  SaveDataInitializer initializer;
  PlayerDataLoader loader;
};

using SaveDataManagerTest = testing::SaveFixture;

TEST_F(SaveDataManagerTest, FreshInstallWritesTheFirstStartRecords) {
  int moneyUpdates = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++moneyUpdates; });
  // Everything below depends on starting without a save, so the test stops here if one exists.
  ASSERT_FALSE(_saveDataManager.ExistsSaveData());
  TitleStart title(_saveDataManager);

  const savestore::SaveStore& store = _saveDataManager.Store();
  EXPECT_EQ(store.Load<int>("SaveDataVersion"), 1);
  EXPECT_EQ(store.Load<int>("Money"), 400);
  EXPECT_EQ(store.Load<int>("WatchPointAddedVideoTimes"), 0);
  for (const char* key : {"GameStartTime", "SaveTime", "SatietyLastRecoverTime"}) {
    EXPECT_EQ(store.Load<int>(key), Now) << key;
  }
  EXPECT_EQ(_saveDataManager.GetGameStartTime(), Now);
  EXPECT_EQ(_saveDataManager.GetSaveTime(), Now);
  // Several records are written at a first start, but the listener hears of the money just once.
  EXPECT_EQ(moneyUpdates, 1);
  // The default character with its clothes and hair, given free.
  EXPECT_EQ(store.Load<std::vector<int>>("ItemList"), (std::vector<int>{1, 1025, 5000}));
  // The free products are recorded twice over: ItemList holds bare ids, while the shop's record
  // pairs each id with its count. Both must agree, and the loaded shop must match them.
  EXPECT_EQ(store.Load<std::vector<ProductData>>("ShopPlayerDataKey"),
            (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}}));
  EXPECT_EQ(title.shop.ProductDataList(), (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}}));
  EXPECT_EQ(store.Load<PlayerData>("PlayerData"), (PlayerData{1, 24, 1}));
}

TEST_F(SaveDataManagerTest, SecondStartChangesNothing) {
  { TitleStart first(_saveDataManager); }
  _saveDataManager.SaveMoney(123);
  // This adds product 2 to ItemList only. The shop's record is read afterwards, so the comparison
  // at the end covers what the second start does and nothing else.
  _saveDataManager.SavePurchaseProduct(2);
  const std::string before = *_saveDataManager.Store().LoadJson("ShopPlayerDataKey");
  // A day later.
  engine::PlatformSettings::Current().now = [] {
    return std::chrono::system_clock::time_point(std::chrono::seconds(Now + 86400));
  };
  TitleStart second(_saveDataManager);
  // The money of 123 is not put back to 400, and the start time stays at the first day although
  // the clock is now 86400 seconds later.
  EXPECT_EQ(_saveDataManager.GetMoney(), 123);
  EXPECT_EQ(_saveDataManager.GetGameStartTime(), Now);
  EXPECT_EQ(_saveDataManager.LoadPurchaseProduct(), (std::vector<int>{1, 1025, 5000, 2}));
  EXPECT_EQ(*_saveDataManager.Store().LoadJson("ShopPlayerDataKey"), before);
}

TEST_F(SaveDataManagerTest, MissingRecordsReadAsTheirDefaultsAndWriteNothing) {
  EXPECT_EQ(_saveDataManager.GetMoney(), 0);
  EXPECT_TRUE(_saveDataManager.LoadPurchaseProduct().empty());
  EXPECT_EQ(_saveDataManager.LoadResettedDailyBonusDateTime(), 0);
  EXPECT_EQ(_saveDataManager.LoadWatchPointAddedVideoTimes(), 0);
  EXPECT_EQ(_saveDataManager.Load<int>("Anything"), 0);
  EXPECT_EQ(_saveDataManager.Load<std::string>("Anything"), "");
  EXPECT_FALSE(_saveDataManager.TryLoad<PlayerData>("PlayerData").has_value());
  // These exist whenever save data does; without it they are an error, not a made-up time.
  EXPECT_THROW(_saveDataManager.GetGameStartTime(), savestore::KeyNotFoundError);
  EXPECT_THROW(_saveDataManager.GetSaveTime(), savestore::KeyNotFoundError);
  // None of the reads above created the file, the failed ones included. A read that stored its
  // default would make a fresh install look like an existing save.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  _saveDataManager.SaveMoney(1);
  // The file now exists because of the money, yet a list that was not written still reads as
  // empty, and reading it does not create its key.
  EXPECT_TRUE(_saveDataManager.LoadPurchaseProduct().empty());
  EXPECT_FALSE(_saveDataManager.KeyExists("ItemList"));
}

TEST_F(SaveDataManagerTest, AddingMoneyWritesReturnsAndNotifiesOnceWithTheNewTotal) {
  _saveDataManager.SaveMoney(400);
  std::vector<int> seen;
  // The listener reads the money back instead of counting calls, which proves that the new total
  // can already be read when it is told.
  _saveDataManager.MoneyUpdated.Add([&] { seen.push_back(_saveDataManager.GetMoney()); });
  EXPECT_EQ(_saveDataManager.SaveAddMoney(25), 425);
  EXPECT_EQ(_saveDataManager.GetMoney(), 425);
  EXPECT_EQ(seen, std::vector<int>{425});
}

TEST_F(SaveDataManagerTest, AddingMoneyStopsAtTheLimitsInsteadOfWrapping) {
  struct Case {
    int stored;
    int added;
    int total;
  };
  constexpr int Max = std::numeric_limits<int>::max();
  constexpr int Min = std::numeric_limits<int>::min();
  // The first two sums would pass the largest int, so they stop there; the third would pass the
  // smallest. The last, 10 - 25 = -15, shows that only the limits of int apply and that a total
  // below zero is not raised to 0.
  for (const Case& c : {Case{Max - 5, 10, Max}, Case{Max, Max, Max}, Case{Min + 1, -5, Min}, Case{10, -25, -15}}) {
    _saveDataManager.SaveMoney(c.stored);
    EXPECT_EQ(_saveDataManager.SaveAddMoney(c.added), c.total) << c.stored << " + " << c.added;
    EXPECT_EQ(_saveDataManager.GetMoney(), c.total);
  }
}

TEST_F(SaveDataManagerTest, ListenersComeAndGoAtAnyTime) {
  int calls = 0;
  // Add returns an id, and Remove needs it to take away exactly this listener. Keep it wherever
  // the listener can go before the manager does.
  auto id = _saveDataManager.MoneyUpdated.Add([&] { ++calls; });
  _saveDataManager.SaveMoney(1);
  _saveDataManager.MoneyUpdated.Remove(id);
  _saveDataManager.SaveMoney(2);
  EXPECT_EQ(calls, 1);
  // Without listeners the money is still written.
  EXPECT_EQ(_saveDataManager.GetMoney(), 2);
}

TEST_F(SaveDataManagerTest, PurchasedProductIsListedOnce) {
  _saveDataManager.SavePurchaseProduct(1025);
  _saveDataManager.SavePurchaseProduct(1025);
  _saveDataManager.SavePurchaseProduct(5000);
  // Buying 1025 again neither adds a second entry nor moves the first. This list tells only
  // whether something was bought, while counts belong to the shop's record.
  EXPECT_EQ(_saveDataManager.LoadPurchaseProduct(), (std::vector<int>{1025, 5000}));
}

TEST_F(SaveDataManagerTest, CountersReadBackWhatWasWritten) {
  _saveDataManager.SaveResettedDailyBonusDateTime(20260305);
  _saveDataManager.SaveWatchPointAddedVideoTimes(3);
  _saveDataManager.SaveSaveDataVersion(1);
  EXPECT_EQ(_saveDataManager.LoadResettedDailyBonusDateTime(), 20260305);
  EXPECT_EQ(_saveDataManager.LoadWatchPointAddedVideoTimes(), 3);
  EXPECT_TRUE(_saveDataManager.ExistsSaveData());
}

TEST_F(SaveDataManagerTest, SoundSettingsLiveInThePreferencesWithMinusTwentyDefault) {
  float bgm = 0, se = 0;
  _saveDataManager.LoadSoundSetting(bgm, se);
  EXPECT_EQ(bgm, -20.0f);
  EXPECT_EQ(se, -20.0f);
  _saveDataManager.SaveSoundSetting(-5.5f, -80.0f);
  _saveDataManager.LoadSoundSetting(bgm, se);
  EXPECT_EQ(bgm, -5.5f);
  EXPECT_EQ(se, -80.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("RecordType_BGMVolume"), -5.5f);
  // The volumes go to the preferences and not to the save, so deleting the save leaves them alone.
  EXPECT_FALSE(_saveDataManager.KeyExists("RecordType_BGMVolume"));
}

TEST_F(SaveDataManagerTest, DeleteRemovesEveryRecordAndTheNextTitleStartRecreatesThem) {
  _saveDataManager.SaveSoundSetting(-3.0f, -4.0f);
  {
    TitleStart first(_saveDataManager);
    // Character 2 and quest 3 are added so that the save holds more than a first start writes.
    // Their absence later shows that the records were really deleted and not just overwritten with
    // defaults.
    first.purchaser.PurchaseCharacter(2);
    first.quests.IsCleared(3);
    first.quests.Save();
  }
  _saveDataManager.SaveMoney(7);
  _saveDataManager.Delete();
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_FALSE(_saveDataManager.ExistsSaveData());

  TitleStart again(_saveDataManager);
  EXPECT_EQ(_saveDataManager.GetMoney(), 400);
  EXPECT_EQ(_saveDataManager.LoadPurchaseProduct(), (std::vector<int>{1, 1025, 5000}));
  // The question makes a record for quest 3 in memory, but nothing saves it, so the key checked
  // next is still missing.
  EXPECT_FALSE(again.quests.IsCleared(3));
  EXPECT_FALSE(_saveDataManager.KeyExists("QuestProgressKey"));
  float bgm = 0, se = 0;
  _saveDataManager.LoadSoundSetting(bgm, se);
  EXPECT_EQ(bgm, -3.0f);
  EXPECT_EQ(se, -4.0f);
}

TEST_F(SaveDataManagerTest, AnUnreadableSaveFileReachesTheCallerAndIsKept) {
  const std::string garbage(5000, '\x5a');
  std::ofstream(SaveFile(), std::ios::binary) << garbage;
  EXPECT_THROW(_saveDataManager.ExistsSaveData(), savestore::SaveFileError);
  // Writing must fail as well as reading. If the manager took the unreadable file for an empty
  // save, this call would replace it and the player's data could not be recovered.
  EXPECT_THROW(_saveDataManager.SaveMoney(400), savestore::SaveFileError);
  std::ifstream in(SaveFile(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(SaveDataManagerTest, ATransactionRaisesMoneyUpdatedOnceAfterItsCommitAndNotAtAllWhenUndone) {
  _saveDataManager.SaveMoney(400);
  std::vector<int> seen;
  _saveDataManager.MoneyUpdated.Add([&] { seen.push_back(_saveDataManager.GetMoney()); });
  {
    // Nothing is announced while a transaction is open. The inner commit does not count as the end
    // either, so the listener hears only of the final 400 - 80 + 5 = 325, once the outer one
    // commits.
    auto transaction = _saveDataManager.BeginTransaction();
    _saveDataManager.SaveAddMoney(-80);
    {
      auto inner = _saveDataManager.BeginTransaction();
      _saveDataManager.SaveAddMoney(5);
      inner.Commit();
    }
    _saveDataManager.SavePurchaseProduct(1026);
    EXPECT_TRUE(seen.empty());
    transaction.Commit();
  }
  EXPECT_EQ(seen, std::vector<int>{325});
  seen.clear();
  {
    // Leaving the block without Commit undoes the change: the 1 is dropped, the money reads 325
    // again and no listener is called.
    auto transaction = _saveDataManager.BeginTransaction();
    _saveDataManager.SaveMoney(1);
  }
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(_saveDataManager.GetMoney(), 325);
  // A later transaction that leaves the money alone does not announce the undone change.
  {
    auto transaction = _saveDataManager.BeginTransaction();
    _saveDataManager.SaveWatchPointAddedVideoTimes(1);
    transaction.Commit();
  }
  // The note that the money changed must be cleared along with the undone transaction. If it were
  // left over, this unrelated commit would announce a change that did not happen.
  EXPECT_TRUE(seen.empty());
}

TEST_F(SaveDataManagerTest, AFailedWriteTellsThePlayerOnceAndTheSaveKeepsWhatItHad) {
  { TitleStart first(_saveDataManager); }
  _saveDataManager.SaveMoney(12345);
  QuestSaveDataRepository quests(_saveDataManager);
  quests.Load();
  QuestSaveDataRepository::QuestSaveData* quest = nullptr;
  quests.GetQuestSaveData(3, quest);
  int moneyUpdates = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++moneyUpdates; });
  shared::SaveFailureNotice* notice = nullptr;
  {
    testsupport::FullDisk full;
    quest->SetProgress(QuestSaveDataRepository::QuestProgress::Clear);
    // Money and progress are saved together, and on failure SaveWithMoney returns false, whereas
    // SaveMoney further down throws. Callers of the two have to check for failure in different
    // ways.
    EXPECT_FALSE(quests.SaveWithMoney(50));
    notice = _runtime.FindObjectOfType<shared::SaveFailureNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->ShownText().rfind("Progress could not be saved: ", 0), 0u) << notice->ShownText();
    // The frames are stepped while the disk is still full, so the notice has to run out on its own
    // and not because a write succeeded.
    for (int frame = 0; frame < 200; ++frame) _runtime.Step();
    EXPECT_FALSE(notice->IsShowing()) << "the notice goes after a few seconds";
    // Still failing: the player has been told already.
    EXPECT_THROW(_saveDataManager.SaveMoney(1), savestore::SaveFileError);
    EXPECT_FALSE(notice->IsShowing());
  }
  EXPECT_EQ(moneyUpdates, 0);
  // The reward of 50 is missing along with the quest record, so the failed save left neither half
  // behind.
  EXPECT_EQ(_saveDataManager.GetMoney(), 12345);
  EXPECT_FALSE(_saveDataManager.KeyExists("QuestProgressKey"));
  // The log is not held back like the notice: both failed writes leave an error there, though the
  // player was told once.
  EXPECT_GE(_log.Count(engine::LogLevel::Error), 2);
  // Once a write went through, the next failure is news again.
  _saveDataManager.SaveMoney(12000);
  {
    testsupport::FullDisk full;
    EXPECT_THROW(_saveDataManager.SaveMoney(1), savestore::SaveFileError);
    // The successful write of 12000 just above ended the first run of failures. Without it the
    // notice would have stayed hidden here.
    EXPECT_TRUE(notice->IsShowing());
  }
  EXPECT_EQ(_saveDataManager.GetMoney(), 12000);
}

TEST_F(SaveDataManagerTest, AQuestRewardIsOneWriteOfTheMoneyAndTheProgress) {
  _saveDataManager.SaveMoney(400);
  QuestSaveDataRepository quests(_saveDataManager);
  QuestSaveDataRepository::QuestSaveData* quest = nullptr;
  // The call fills the pointer with a record owned by the repository, so the progress set through
  // it is what SaveWithMoney writes.
  quests.GetQuestSaveData(7, quest);
  quest->SetProgress(QuestSaveDataRepository::QuestProgress::Clear);
  int moneyUpdates = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++moneyUpdates; });
  EXPECT_TRUE(quests.SaveWithMoney(30));
  EXPECT_EQ(_saveDataManager.GetMoney(), 430);
  // The money goes from 400 to 430 with one notification, and the fresh repository below finds
  // quest 7 cleared from the same save.
  EXPECT_EQ(moneyUpdates, 1);
  QuestSaveDataRepository again(_saveDataManager);
  again.Load();
  EXPECT_TRUE(again.IsCleared(7));
}

TEST_F(SaveDataManagerTest, ASaveThatLostItsVersionIsRepairedNotReset) {
  savestore::SaveStore& store = _saveDataManager.Store();
  // Written straight to the store, past the manager, to get a save with real progress but no
  // SaveDataVersion and no SaveTime.
  store.Save("Money", 12345);
  store.Save("GameStartTime", 1700000000);
  store.Save("ShopPlayerDataKey", std::vector<ProductData>{{2, 2}, {1050, 1}});
  store.Save("PlayerData", PlayerData{2, 109, 0});
  store.Save("QuestProgressKey", nlohmann::json::parse(R"([{"_questId":3,"_questProgress":2}])"));
  int moneyUpdates = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++moneyUpdates; });

  TitleStart title(_saveDataManager);
  EXPECT_EQ(store.Load<int>("SaveDataVersion"), 1);
  EXPECT_EQ(store.Load<int>("Money"), 12345);
  EXPECT_EQ(store.Load<int>("GameStartTime"), 1700000000);
  EXPECT_EQ(store.Load<int>("SaveTime"), Now);
  EXPECT_EQ(store.Load<PlayerData>("PlayerData"), (PlayerData{2, 109, 0}));
  // Products already owned keep their place and count, and the missing free ones are appended
  // after them. The selection of 2, 109, 0 is likewise left as it was, not replaced by 1, 24, 1.
  EXPECT_EQ(store.Load<std::vector<ProductData>>("ShopPlayerDataKey"),
            (std::vector<ProductData>{{2, 2}, {1050, 1}, {1, 1}, {1025, 1}, {5000, 1}}));
  EXPECT_TRUE(title.quests.IsCleared(3));
  // The stored 12345 is kept and not written as a new amount, so no listener is called.
  EXPECT_EQ(moneyUpdates, 0);
  EXPECT_TRUE(_log.ContainsText("repaired, not reset")) << "the log says what happened";
  EXPECT_TRUE(_log.ContainsText("SaveDataVersion"));

  // Whole now: the next start writes nothing.
  const auto before = store.Keys();
  // Cleared so that the last check sees only messages from the second start. The first start did
  // log a repair.
  _log.Clear();
  TitleStart second(_saveDataManager);
  EXPECT_EQ(store.Keys(), before);
  EXPECT_FALSE(_log.ContainsText("repaired"));
}

TEST_F(SaveDataManagerTest, ASaveWithItsVersionButNoDefaultProductsGetsThem) {
  // What a first start killed before the products were written used to leave.
  savestore::SaveStore& store = _saveDataManager.Store();
  // The reverse of the test above: the version is present and other records are missing. The
  // repair must therefore look at each record and cannot stop at finding a version.
  for (const char* key : {"GameStartTime", "SaveTime", "SatietyLastRecoverTime"}) store.Save(key, 1700000000);
  store.Save("Money", 400);
  store.Save("SaveDataVersion", 1);
  TitleStart title(_saveDataManager);
  EXPECT_EQ(store.Load<std::vector<int>>("ItemList"), (std::vector<int>{1, 1025, 5000}));
  EXPECT_EQ(store.Load<PlayerData>("PlayerData"), (PlayerData{1, 24, 1}));
  // The counter was absent and is filled in with 0, while the money and the start time, which were
  // there, keep their values.
  EXPECT_EQ(store.Load<int>("WatchPointAddedVideoTimes"), 0);
  EXPECT_EQ(store.Load<int>("Money"), 400);
  EXPECT_EQ(store.Load<int>("GameStartTime"), 1700000000);
  EXPECT_TRUE(_log.ContainsText("repaired, not reset"));
}

TEST_F(SaveDataManagerTest, AValueOfAnotherTypeReadsAsTheDefaultWithOneWarningNamingTheKey) {
  savestore::SaveStore& store = _saveDataManager.Store();
  // The digits are inside a JSON string, and the manager does not convert them: the money reads as
  // 0, not 400.
  store.SaveJson("Money", "\"400\"");
  store.SaveJson("PlayerData", R"({"CharacterId":"2","HairId":3})");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(_saveDataManager.GetMoney(), 0);
    // Only the bad field falls back. CharacterId "2" is a string and becomes the default 1, the
    // absent ClothesId becomes 1, and HairId 3 is taken as stored.
    EXPECT_EQ(_saveDataManager.Load<PlayerData>("PlayerData"), (PlayerData{1, 1, 3}));
  }
  // Three rounds read two broken records, but each key is reported once, so there are two warnings
  // and not six.
  EXPECT_EQ(_log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(_log.ContainsText("Save record \"Money\": is a string where an integer belongs"));
  EXPECT_TRUE(_log.ContainsText("Save record \"PlayerData\": field \"CharacterId\" is a string"));
  EXPECT_EQ(*store.LoadJson("Money"), "\"400\"") << "reading writes nothing";
  // Written again, then broken again: worth a new line.
  _saveDataManager.SaveMoney(5);
  store.SaveJson("Money", "true");
  EXPECT_EQ(_saveDataManager.GetMoney(), 0);
  // The write of 5 made the record good again and so cleared its mark. Breaking it afterwards
  // gives a third warning, where a repeat of the old fault would stay silent.
  EXPECT_EQ(_log.Count(engine::LogLevel::Warning), 3);
}

TEST_F(SaveDataManagerTest, RecordsKeepTheFieldsThisVersionDoesNotKnowWhenWrittenBack) {
  { TitleStart first(_saveDataManager); }
  savestore::SaveStore& store = _saveDataManager.Store();
  // "Pet" here and "giftedBy" below are fields that the record types do not have. They must
  // outlive a load and a save, or an older program would strip what a newer one stored.
  store.SaveJson("PlayerData", R"({"CharacterId":1,"ClothesId":24,"HairId":1,"Pet":{"kind":"cat"}})");
  store.SaveJson(
      "ShopPlayerDataKey",
      R"([{"id":1,"purchasedNum":1,"giftedBy":"Ren"},{"id":1025,"purchasedNum":1},{"id":5000,"purchasedNum":1}])");
  TitleStart title(_saveDataManager);
  // Buys product 1026 for 100, leaving 300 of the 400, and selects it in the same step, which
  // changes ClothesId from 24 to 25. Both records are thus rewritten by one call.
  ASSERT_TRUE(title.purchaser.PurchaseAndSelect({1026, "clothes", 25, 100, 1, 1}, title.playerData));
  // Compared as parsed JSON, so the order of fields inside an object does not matter. The order of
  // the products in the list still does.
  EXPECT_EQ(nlohmann::json::parse(*store.LoadJson("PlayerData")),
            nlohmann::json::parse(R"({"CharacterId":1,"ClothesId":25,"HairId":1,"Pet":{"kind":"cat"}})"));
  EXPECT_EQ(nlohmann::json::parse(*store.LoadJson("ShopPlayerDataKey")), nlohmann::json::parse(R"([
    {"id":1,"purchasedNum":1,"giftedBy":"Ren"},{"id":1025,"purchasedNum":1},{"id":5000,"purchasedNum":1},
    {"id":1026,"purchasedNum":1}])"));
  EXPECT_EQ(_saveDataManager.GetMoney(), 300);
}

TEST_F(SaveDataManagerTest, OneManagerPerProcessKeptAcrossScenes) {
  _runtime.Scenes().Register("Test/Empty", [](engine::Scene&) {});
  _saveDataManager.SaveMoney(42);
  _runtime.LoadScene("Test/Empty");
  _runtime.Step();
  // Comparing addresses shows that the scene change kept the same manager. Reading 42 alone would
  // not, because a new one could have loaded it from the file.
  EXPECT_EQ(SaveDataManager::Instance(), &_saveDataManager);
  EXPECT_EQ(SaveDataManager::Instance()->GetMoney(), 42);
}

}  // namespace
}  // namespace larkmoor
