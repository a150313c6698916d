/*
 * Checks the repositories that keep the player's selection, name, status, inventory, purchases and
 * quest progress on top of one SaveDataManager. The usual path is to change a record through a
 * repository, then build a second repository on the same manager, which stands for a restart or
 * the next scene and sees only what was stored. Several repositories hold a list in memory that is
 * filled by Load and written by Save, so the tests watch closely which calls touch memory and
 * which touch the store. Others expect defaults where no record exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Larkmoor/Common/CharacterStatus.h"
#include "Larkmoor/Common/PlayerData/CharacterNameRepository.h"
#include "Larkmoor/Common/PlayerData/CharacterStatusRepository.h"
#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace larkmoor {
namespace {

using PlayerDataRepositoryTest = testing::SaveFixture;
using Progress = QuestSaveDataRepository::QuestProgress;

// Before Load there is no selection at all, and Load creates the first-start one of 1, 24, 1.
// Because a later Load finds a record, it leaves the saved character 3 in place.
TEST_F(PlayerDataRepositoryTest, SelectionIsCreatedOnceAndEveryReadIsAFreshCopy) {
  PlayerDataRepository repository(_saveDataManager);
  EXPECT_FALSE(repository.LoadPlayerData().has_value());
  repository.Load();
  EXPECT_EQ(repository.LoadPlayerData(), (PlayerData{1, 24, 1}));

  // This is a copy, so changing it reaches neither the store nor later reads until SavePlayerData
  // is called.
  PlayerData changed = *repository.LoadPlayerData();
  changed.CharacterId = 3;
  EXPECT_EQ(repository.LoadPlayerData()->CharacterId, 1);
  repository.SavePlayerData(changed);
  repository.Load();
  EXPECT_EQ(repository.LoadPlayerData(), (PlayerData{3, 24, 1}));
  // A newly made selection is the unchosen one, not the first-start one.
  EXPECT_EQ(PlayerData{}, (PlayerData{1, 1, 0}));
}

TEST_F(PlayerDataRepositoryTest, NameStartsAsSchoolAndAnyEditIsObservedAndKept) {
  std::vector<std::string> shown;
  {
    CharacterNameRepository repository(_saveDataManager);
    // Subscribing delivers the current value at once, which is why "School" heads the list of
    // three although only two names were saved.
    auto subscription = repository.CharacterName().Subscribe([&](const std::string& name) { shown.push_back(name); });
    repository.SaveName("Mika");
    repository.SaveName("");
    EXPECT_EQ(repository.LoadName(), "");
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"School", "Mika", ""}));
  CharacterNameRepository afterRestart(_saveDataManager);
  EXPECT_EQ(afterRestart.CharacterName().Value(), "");
  // An empty name is a stored value, two quote characters in JSON, and so differs from a missing
  // record, which would bring "School" back.
  EXPECT_EQ(_saveDataManager.Store().LoadJson("CharacterNameKey"), "\"\"");
}

TEST_F(PlayerDataRepositoryTest, StatusIsTheDefaultUntilOneIsSaved) {
  const CharacterStatus fresh;
  EXPECT_EQ(fresh.Name(), "NPC");
  EXPECT_EQ(fresh.Hp(), 6);
  EXPECT_EQ(fresh.MaxHp(), 6);
  EXPECT_EQ(fresh.Level(), 1);
  EXPECT_EQ(fresh.Exp(), 0);
  EXPECT_EQ(fresh.CharacterHealthProperty(), CharacterHealth::Normal);
  EXPECT_EQ(fresh.State(), CharacterStatus::CharacterState::Normal);

  CharacterStatus sceneStatus;
  CharacterStatusRepository repository(sceneStatus, _saveDataManager);
  CharacterStatus shown;
  // Filled with values unlike the defaults, so that the load is seen to overwrite each of them and
  // not merely leave the status alone.
  shown.Initialize("Dragon", 3, 9, 99, 100);
  EXPECT_TRUE(repository.Load(shown));
  EXPECT_EQ(shown, CharacterStatus());

  CharacterStatus hurt;
  // Hit points below zero are kept as they are: -2 goes in and -2 comes back, with no clamping to
  // 0 on saving or loading.
  hurt.Initialize("Aoi", -2, 6, 4, 37);
  hurt.SetState(CharacterStatus::CharacterState::Dead);
  repository.Save(hurt);
  EXPECT_TRUE(repository.Load(shown));
  EXPECT_EQ(shown, hurt);
  EXPECT_EQ(shown.Hp(), -2);
}

TEST_F(PlayerDataRepositoryTest, InitializeKeepsTheLifeStateAndHealsTheCharacter) {
  CharacterStatus status;
  status.SetState(CharacterStatus::CharacterState::Dead);
  // Initialize takes the largest int for hp unchanged. It leaves the state at Dead, so reviving a
  // character needs its own SetState call.
  status.Initialize("Dragon", 2147483647, 2147483647, 99, 100);
  EXPECT_EQ(status.State(), CharacterStatus::CharacterState::Dead);
  EXPECT_EQ(status.CharacterHealthProperty(), CharacterHealth::Normal);
  EXPECT_EQ(status.Name(), "Dragon");
  EXPECT_EQ(status.Hp(), 2147483647);
}

TEST_F(PlayerDataRepositoryTest, InventoryIsEmptyOnAFreshInstallAndReadsTheStoredList) {
  {
    InventoryPlayerDataRepository inventory(_saveDataManager);
    // Starts as 9, 9 so that a miss can be seen to reset the output to an empty record instead of
    // leaving old values in it.
    InventoryData data{9, 9};
    EXPECT_FALSE(inventory.GetInventoryData(3, data));
    EXPECT_EQ(data, InventoryData{});
    EXPECT_EQ(inventory.GetNum(3), 0);
  }
  // Product 3 is listed twice. GetNum answers with the first entry, 2, not the sum of 10, and Save
  // writes all three entries back without merging them.
  _saveDataManager.Save("InventoryKey", std::vector<InventoryData>{{3, 2}, {4, 1}, {3, 8}});
  InventoryPlayerDataRepository inventory(_saveDataManager);
  EXPECT_EQ(inventory.GetNum(3), 2);
  EXPECT_EQ(inventory.GetNum(4), 1);
  inventory.Save();
  EXPECT_EQ(_saveDataManager.Load<std::vector<InventoryData>>("InventoryKey").size(), 3u);
}

TEST_F(PlayerDataRepositoryTest, PurchasesAreCountedPerProductInOrderOfFirstPurchase) {
  ShopPlayerDataRepository shop(_saveDataManager);
  shop.Load();
  shop.Save(1050);
  shop.Save(1);
  shop.Save(1050);
  // The second purchase of 1050 raises its count to 2 in place, so it stays ahead of product 1.
  // The stored list has the same order as the one in memory.
  const std::vector<ProductData> expected{{1050, 2}, {1, 1}};
  EXPECT_EQ(shop.ProductDataList(), expected);
  EXPECT_EQ(_saveDataManager.Load<std::vector<ProductData>>("ShopPlayerDataKey"), expected);
  EXPECT_TRUE(shop.IsPurchased(1050));
  EXPECT_FALSE(shop.IsPurchased(9999));
  ProductData data{7, 7};
  EXPECT_FALSE(shop.GetProductData(9999, data));
  EXPECT_EQ(data, ProductData{});

  ShopPlayerDataRepository nextScene(_saveDataManager);
  // A new repository knows nothing until Load, even though the purchases are already in the store.
  EXPECT_FALSE(nextScene.IsPurchased(1050));
  nextScene.Load();
  EXPECT_EQ(nextScene.ProductDataList(), expected);
}

TEST_F(PlayerDataRepositoryTest, ProductBoughtZeroTimesIsNotOwned) {
  // A record may exist with a count of 0. Ownership goes by the count, not by the record, and one
  // purchase lifts it from 0 to 1.
  _saveDataManager.Save("ShopPlayerDataKey", std::vector<ProductData>{{2, 0}});
  ShopPlayerDataRepository shop(_saveDataManager);
  shop.Load();
  EXPECT_FALSE(shop.IsPurchased(2));
  shop.Save(2);
  EXPECT_TRUE(shop.IsPurchased(2));
}

TEST_F(PlayerDataRepositoryTest, LookingAQuestUpMakesARecordThatOnlySaveStores) {
  QuestSaveDataRepository quests(_saveDataManager);
  quests.Load();
  // Even this question adds a record for quest 5 with progress None. It lives in memory only, so
  // the key is still absent from the store.
  EXPECT_FALSE(quests.IsCleared(5));
  ASSERT_EQ(quests.QuestSaveDataList().size(), 1u);
  EXPECT_EQ(quests.QuestSaveDataList()[0], (QuestSaveDataRepository::QuestSaveData{5, Progress::None}));
  EXPECT_FALSE(_saveDataManager.KeyExists("QuestProgressKey"));

  QuestSaveDataRepository::QuestSaveData* third = nullptr;
  EXPECT_FALSE(quests.GetQuestSaveData(3, third));
  // Records made later leave the earlier ones where they are.
  for (int id = 100; id < 200; ++id) quests.IsCleared(id);
  // The pointer was taken before a hundred more records were made. The repository must therefore
  // hold records in a way that does not move them when it grows, or this write would go through a
  // dangling pointer.
  third->SetProgress(Progress::Clear);
  quests.Save();
  // 68 characters cover the opening bracket, two records of 33 and the comma between them. The
  // hundred records that follow are not compared.
  EXPECT_EQ(_saveDataManager.Store().LoadJson("QuestProgressKey")->substr(0, 68),
            R"([{"_questId":5,"_questProgress":0},{"_questId":3,"_questProgress":2})");

  QuestSaveDataRepository nextScene(_saveDataManager);
  nextScene.Load();
  EXPECT_TRUE(nextScene.IsCleared(3));
  EXPECT_FALSE(nextScene.IsCleared(5));
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  // True means the record was already there. The same call returned false above, when it had to
  // make the record first.
  EXPECT_TRUE(nextScene.GetQuestSaveData(3, record));
  EXPECT_EQ(record->Progress(), Progress::Clear);
}

TEST_F(PlayerDataRepositoryTest, DeletingQuestProgressLeavesTheListInMemory) {
  QuestSaveDataRepository quests(_saveDataManager);
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  quests.GetQuestSaveData(2, record);
  record->SetProgress(Progress::Clear);
  quests.Save();
  _saveDataManager.SaveMoney(10);
  // Delete removes the stored key alone: the money stays, and this repository still answers from
  // its list. Only one that loads afterwards sees quest 2 as not cleared.
  quests.Delete();
  EXPECT_FALSE(_saveDataManager.KeyExists("QuestProgressKey"));
  EXPECT_EQ(_saveDataManager.GetMoney(), 10);
  EXPECT_TRUE(quests.IsCleared(2));
  QuestSaveDataRepository afterReload(_saveDataManager);
  afterReload.Load();
  EXPECT_FALSE(afterReload.IsCleared(2));
}

}  // namespace
}  // namespace larkmoor
