// Saves and tables as a hostile tester leaves them: odd records, a lost version key, a full disk
// and wrong-typed table fields. The title and the town still start, show the character and the
// money, and write nothing the player did not change.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/InGame/Reward/DailyBonus.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/SaveStore/SaveStore.h"
#include "Shared/SaveFailureNotice.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using Records = std::map<std::string, std::string>;

// The games below run at this instant, so that the day's bonus has been reset already.
const std::chrono::system_clock::time_point Now{std::chrono::seconds(1772712000)};

// A player some way into the game, as the save file holds it.
Records HealthySave() {
  // Each value is raw JSON text, so a string brings its own quotes, as the name does. The tests
  // rely on these figures: money 750, and character 2 shown as m01_blazer_100.
  return {
      {"DailyBonusResettedDateTime", std::to_string(DailyBonus::TodayIntOf(Now))},
      {"SaveDataVersion", "1"},
      {"GameStartTime", "1772712000"},
      {"SaveTime", "1772712000"},
      {"SatietyLastRecoverTime", "1772712000"},
      {"Money", "750"},
      {"WatchPointAddedVideoTimes", "2"},
      {"ItemList", "[1,1025,5000,2,1050,5004]"},
      {"ShopPlayerDataKey", R"([{"id":1,"purchasedNum":1},{"id":1025,"purchasedNum":1},{"id":5000,"purchasedNum":1},)"
                            R"({"id":2,"purchasedNum":2},{"id":1050,"purchasedNum":1},{"id":5004,"purchasedNum":1}])"},
      {"PlayerData", R"({"CharacterId":2,"ClothesId":109,"HairId":5})"},
      {"CharacterNameKey", "\"Mika\""},
      {"QuestProgressKey", R"([{"_questId":1,"_questProgress":2}])"},
  };
}

// Stores the text as given, without checking that it is JSON, which is how the broken records
// reach the file. All records go in under one transaction, and the store is closed on return,
// before a game opens the same file.
void WriteSave(const std::filesystem::path& file, const Records& records) {
  savestore::SaveStore store(file);
  auto transaction = store.BeginTransaction();
  for (const auto& [key, value] : records) store.SaveJson(key, value);
  transaction.Commit();
}

// Reads back the raw text under each key, so comparing two maps shows a changed value as well as
// an added or a lost record. The dereference relies on the key having just come from Keys().
Records ReadSave(const std::filesystem::path& file) {
  Records records;
  savestore::SaveStore store(file);
  for (const std::string& key : store.Keys()) records[key] = *store.LoadJson(key);
  return records;
}

// One run of the game on a given data folder. Its lifetime matters: tests that compare the file
// afterwards let it go out of scope first, so that writes made while closing are seen too.
struct Game {
  /// `assets`: a folder searched before the packaged assets.
  explicit Game(const std::filesystem::path& folder, const std::filesystem::path& assets = {}) {
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder;
    // The fixed clock has to agree with the bonus day in HealthySave; on another day the bonus
    // would be due again and the save could change without the player.
    runtime.GetService<engine::PlatformSettings>().now = [] { return Now; };
    if (!assets.empty()) engine::Resources::Registry().AddAssetFolder(assets, true);
    RegisterLarkmoor(runtime);
  }
  // Declared before the driver, which is built from it; members are destroyed in reverse order, so
  // the driver goes first.
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};

  // Steps one frame at a time, 300 at most, and not at all if the scene is already active. The
  // assertion then reports the path that was reached instead.
  void StepUntilScene(const std::string& path) {
    for (int i = 0; i < 300 && runtime.ActiveScene().Path() != path; ++i) driver.StepFrames(1);
    ASSERT_EQ(runtime.ActiveScene().Path(), path);
  }
  // An object without a Text component gives "", so the caller's comparison fails with a readable
  // message instead of dereferencing null.
  std::string Text(const std::string& path) {
    auto* text = driver.Find(path).GetComponent<engine::Text>();
    return text ? text->GetText() : "";
  }
  /// The name of the model under the character's root ("" when there is none).
  std::string Model(const std::string& root) {
    engine::Transform& transform = driver.Find(root).GetTransform();
    for (engine::Transform* child : transform.Children()) {
      // Inactive children are skipped; the first active one counts as the model on show.
      if (child->GetGameObject().ActiveSelf()) return child->GetGameObject().Name();
    }
    return "";
  }
  bool StartEnabled() { return driver.Find("StartButton").GetComponent<engine::Button>()->Interactable(); }

  /// Title, then the town; what each showed.
  void PlayToTheTown(const std::string& money, const std::string& model) {
    runtime.LoadScene(TitleScenePath);
    driver.StepFrames(3);
    EXPECT_EQ(Text("Canvas/Header/Money/MoneyText"), money);
    // Looks for the expected name anywhere in the object's name, so a prefix or suffix does not
    // matter; the full name is printed on failure.
    EXPECT_NE(Model("Character/CharacterRoot").find(model), std::string::npos) << Model("Character/CharacterRoot");
    // Stops here when the button is disabled, since the wait for the town would have nothing to
    // wait for.
    ASSERT_TRUE(StartEnabled());
    driver.Click("StartButton");
    StepUntilScene(InGameScenePath);
    driver.StepFrames(3);
    // The town has a character root of its own, so the selection is checked again there rather
    // than taken from the title.
    EXPECT_NE(Model("Player/CharacterRoot").find(model), std::string::npos) << Model("Player/CharacterRoot");
    EXPECT_EQ(Text("Canvas/Header/Money/MoneyText"), money);
  }
};

// Each case spoils one record of the healthy save, plays from the title to the town, and then
// expects the file to hold exactly what was put in, the spoilt record included.
TEST(MalformedSave, TitleAndTownStartShowTheCharacterAndMoneyAndWriteNothing) {
  struct Case {
    std::string name;
    std::string key;
    std::string value;  // the stored JSON text; empty: the record is missing
    // Expected on screen in both scenes, together with the model below; neither is written to the
    // save.
    std::string money;
    std::string model;
  };
  // Money that does not fit an int shows as 0: 99999999999 is above 2147483647. But -25 is a valid
  // int and stays. A selection whose character is usable keeps it even if the clothes are missing
  // or belong to someone else (m01_blazer_100); without a usable character the default
  // f02_blazer_000 appears.
  const std::vector<Case> cases{
      {"money as text", "Money", "\"400\"", "0", "m01_blazer_100"},
      {"huge money", "Money", "1e300", "0", "m01_blazer_100"},
      {"money past 32 bits", "Money", "99999999999", "0", "m01_blazer_100"},
      {"negative money", "Money", "-25", "-25", "m01_blazer_100"},
      {"money as a list", "Money", "[750]", "0", "m01_blazer_100"},
      {"no money", "Money", "", "0", "m01_blazer_100"},
      {"selection missing its clothes", "PlayerData", R"({"CharacterId":2})", "750", "m01_blazer_100"},
      {"selection of wrong types", "PlayerData", R"({"CharacterId":"2","ClothesId":null,"HairId":1.5})", "750",
       "f02_blazer_000"},
      {"selection with extra fields", "PlayerData", R"({"CharacterId":2,"ClothesId":109,"HairId":5,"Pet":"cat"})",
       "750", "m01_blazer_100"},
      {"selection of huge ids", "PlayerData", R"({"CharacterId":99999999999,"ClothesId":-7,"HairId":123456})", "750",
       "f02_blazer_000"},
      {"selection as a list", "PlayerData", "[2,109,5]", "750", "f02_blazer_000"},
      {"clothes of another character", "PlayerData", R"({"CharacterId":2,"ClothesId":24,"HairId":5})", "750",
       "m01_blazer_100"},
      {"selection that is not JSON", "PlayerData", "{\"CharacterId\":", "750", "f02_blazer_000"},
      {"name as a number", "CharacterNameKey", "42", "750", "m01_blazer_100"},
      {"purchases with odd entries", "ShopPlayerDataKey",
       R"([{"id":1,"purchasedNum":1,"note":"x"},7,{"id":1025,"purchasedNum":"1"},{"id":5000,"purchasedNum":1}])", "750",
       "m01_blazer_100"},
      {"quest progress as a record", "QuestProgressKey", R"({"_questId":1,"_questProgress":2})", "750",
       "m01_blazer_100"},
      {"start time as text", "GameStartTime", "\"yesterday\"", "750", "m01_blazer_100"},
      {"item list of records", "ItemList", R"([{"id":1}])", "750", "m01_blazer_100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder;
    const auto file = folder / std::string(SaveDataManager::SaveFileName);
    Records records = HealthySave();
    // Erasing differs from storing empty text: the key must still be absent after the run, so a
    // default of 0 may be shown but not saved.
    if (c.value.empty()) {
      records.erase(c.key);
    } else {
      records[c.key] = c.value;
    }
    WriteSave(file, records);
    {
      // The inner block ends the game before the file is read again below.
      Game game(folder.Path());
      engine::LogCapture log;
      game.PlayToTheTown(c.money, c.model);
      // Only errors are counted, so a warning about the odd record does not fail the case.
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    EXPECT_EQ(ReadSave(file), records);
  }
}

TEST(MalformedSave, ASaveThatLostItsVersionKeepsItsMoney) {
  testsupport::TempFolder folder;
  Records records = HealthySave();
  records.erase("SaveDataVersion");
  // Neither the healthy save's 750 nor the 400 of a first start, so seeing 12345 proves that the
  // stored record was kept.
  records["Money"] = "12345";
  WriteSave(folder / std::string(SaveDataManager::SaveFileName), records);
  Game game(folder.Path());
  engine::LogCapture log;
  game.PlayToTheTown("12345", "m01_blazer_100");
  EXPECT_TRUE(log.ContainsText("repaired, not reset"));
  // Unlike the cases above, this start does write: the missing version is put back as 1.
  EXPECT_EQ(SaveDataManager::Instance()->Load<int>("SaveDataVersion"), 1);
}

TEST(MalformedSave, AFullDiskShowsTheNoticeInEveryScreenAndLeavesTheSaveAsItWas) {
  testsupport::TempFolder folder;
  const auto file = folder / std::string(SaveDataManager::SaveFileName);
  const Records records = HealthySave();
  WriteSave(file, records);
  {
    Game game(folder.Path());
    game.runtime.LoadScene(TitleScenePath);
    game.driver.StepFrames(3);
    auto* notice = game.runtime.FindObjectOfType<shared::SaveFailureNotice>();
    // Before the first failure the notice may not exist yet or may merely be hidden; both are
    // accepted.
    EXPECT_TRUE(notice == nullptr || !notice->IsShowing()) << "nothing failed yet";
    {
      // The disk is full only within this block, so the walk to the town below runs with room
      // again.
      testsupport::FullDisk full;
      // What a purchase or a reward does at the moment of the tap.
      EXPECT_THROW(SaveDataManager::Instance()->SaveAddMoney(-300), savestore::SaveFileError);
    }
    // Searched for again, because the first lookup may have returned null.
    notice = game.runtime.FindObjectOfType<shared::SaveFailureNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(notice->ShownText().rfind("Progress could not be saved: ", 0), 0u) << notice->ShownText();
    // Drawn above the scene, and still there in the town.
    game.driver.Click("StartButton");
    game.StepUntilScene(InGameScenePath);
    // The same pointer is used after the scene change, so the notice object has to outlive the
    // title scene.
    EXPECT_TRUE(notice->IsShowing());
    // The failed payment must leave no trace in memory either: 750 - 300 would show 450.
    EXPECT_EQ(game.Text("Canvas/Header/Money/MoneyText"), "750");
  }
  EXPECT_EQ(ReadSave(file), records);
}

TEST(MalformedSave, AFirstStartOnAFullDiskStillShowsTheTitleAndWritesNothing) {
  testsupport::TempFolder folder;
  Game game(folder.Path());
  {
    // Set up after the game is built but before the title loads, so the first start's own saving
    // is what fails.
    testsupport::FullDisk full;
    game.runtime.LoadScene(TitleScenePath);
    game.driver.StepFrames(3);
  }
  auto* notice = game.runtime.FindObjectOfType<shared::SaveFailureNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShowing());
  EXPECT_NE(game.Model("Character/CharacterRoot").find("f02_blazer_000"), std::string::npos);
  // The store must hold no keys after the failure, or the next start would not count as a first
  // one.
  EXPECT_TRUE(SaveDataManager::Instance()->Keys().empty());
  EXPECT_FALSE(std::filesystem::exists(folder / std::string(SaveDataManager::SaveFileName))) << "no empty file left";
  // The next start, with room on the disk, is the first start.
  game.runtime.LoadScene(TitleScenePath);
  game.driver.StepFrames(3);
  // 400 is the money of a new game, so the setup that failed before has now run in full.
  EXPECT_EQ(game.Text("Canvas/Header/Money/MoneyText"), "400");
}

TEST(MalformedTables, AWrongTypedFieldStartsTheGameWithALineNamingTableRowAndField) {
  testsupport::TempFolder folder;
  testsupport::TempFolder assets;
  // The folder mirrors the table's asset path, which lets these files take the place of the
  // packaged ones.
  std::filesystem::create_directories(assets / "MasterData");
  // The packaged tables with one field of another type each, and a designer's note column.
  std::ofstream(assets / "MasterData/Character.json") << R"({"sheets":[{"name":"Character","list":[
    {"id": 1, "name": "Aoi", "path": "Aoi/Models Mecanim", "note": "the first student"},
    {"id": "2", "name": "Taichi", "path": "Taichi/Models Mecanim"},
    {"id": 3, "name": "Satomi", "path": 5},
    {"id": 4, "name": "Honoka", "path": "Honoko/Models Mecanim"}]}]})";
  // Clothes 24 and character 1 are left intact, so a new game can still show its default model.
  // The bare string is the third entry and is reported as row 3.
  std::ofstream(assets / "MasterData/Clothes.json") << R"({"sheets":[{"name":"Clothes","list":[
    {"id": 24, "name": "ClothesBlazer", "characterId": 1, "path": "f02_blazer_000"},
    {"id": 25, "name": "ClothesSchoolwear", "characterId": "one", "path": "f02_schoolwear_000"},
    "a row that is only a note"]}]})";
  // Starts before the game is built, unlike in the tests above, so that warnings given during
  // setup are caught as well.
  engine::LogCapture log;
  Game game(folder.Path(), assets.Path());
  game.PlayToTheTown("400", "f02_blazer_000");
  // Rows are counted from 1: the path given as 5 sits in the third character entry. The extra note
  // column has no line here.
  for (const char* line : {
           "MasterData/Character row 2, field \"id\" is a string where an integer belongs; it takes its default",
           "MasterData/Character row 3, field \"path\" is an integer where a string belongs; it takes its default",
           "MasterData/Clothes row 2, field \"characterId\" is a string where an integer belongs; it takes its default",
           "MasterData/Clothes row 3 is a string where a row belongs; the row is left out",
       }) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace larkmoor
