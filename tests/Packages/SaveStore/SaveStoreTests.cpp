#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Packages/SaveStore/SaveStore.h"
#include "tests/Packages/SaveStore/TempFolder.h"

namespace savestore {
namespace {

struct Selection {
  int CharacterId = 1;
  int ClothesId = 1;
  int HairId = 0;
  bool operator==(const Selection&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Selection, CharacterId, ClothesId, HairId)

struct Count {
  int id = 0;
  int purchasedNum = 0;
  bool operator==(const Count&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Count, id, purchasedNum)

// What the sqlite3 shell would show for a key.
std::string RawValue(const std::filesystem::path& path, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM records WHERE key = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = "<missing>";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  testing::TempFolder _folder;
  std::filesystem::path _path = _folder / "save.sqlite";
};

TEST_F(SaveStoreTest, ValuesReadBackWithTypeAndContentAfterReopening) {
  const std::vector<Count> counts{{1, 2}, {1025, 1}, {5000, 1}};
  {
    SaveStore store(_path);
    store.Save("Money", 400);
    store.Save("Negative", -2147483647 - 1);
    store.Save("CharacterNameKey", std::string("あおい \"Aoi\"\n"));
    store.Save("Empty", std::string());
    store.Save("ItemList", std::vector<int>{1, 1025, 5000});
    store.Save("NoItems", std::vector<int>{});
    store.Save("PlayerData", Selection{2, 109, 7});
    store.Save("ShopPlayerDataKey", counts);
  }
  SaveStore store(_path);
  EXPECT_EQ(store.Load<int>("Money"), 400);
  EXPECT_EQ(store.Load<int>("Negative"), -2147483647 - 1);
  EXPECT_EQ(store.Load<std::string>("CharacterNameKey"), "あおい \"Aoi\"\n");
  EXPECT_EQ(store.Load<std::string>("Empty"), "");
  EXPECT_EQ(store.Load<std::vector<int>>("ItemList"), (std::vector<int>{1, 1025, 5000}));
  EXPECT_TRUE(store.Load<std::vector<int>>("NoItems").empty());
  EXPECT_EQ(store.Load<Selection>("PlayerData"), (Selection{2, 109, 7}));
  EXPECT_EQ(store.Load<std::vector<Count>>("ShopPlayerDataKey"), counts);
}

TEST_F(SaveStoreTest, FileHoldsReadableJsonByFieldName) {
  SaveStore store(_path);
  store.Save("Money", 425);
  store.Save("PlayerData", Selection{1, 24, 1});
  store.Save("ShopPlayerDataKey", std::vector<Count>{{1, 1}, {1025, 1}});
  EXPECT_EQ(RawValue(_path, "Money"), "425");
  EXPECT_EQ(RawValue(_path, "PlayerData"), R"({"CharacterId":1,"ClothesId":24,"HairId":1})");
  EXPECT_EQ(RawValue(_path, "ShopPlayerDataKey"), R"([{"id":1,"purchasedNum":1},{"id":1025,"purchasedNum":1}])");
}

TEST_F(SaveStoreTest, SaveOverwritesAndKeysAreCaseSensitive) {
  SaveStore store(_path);
  store.Save("Money", 1);
  store.Save("Money", 2);
  store.Save("money", 3);
  EXPECT_EQ(store.Load<int>("Money"), 2);
  EXPECT_EQ(store.Load<int>("money"), 3);
  EXPECT_FALSE(store.KeyExists("MONEY"));
}

TEST_F(SaveStoreTest, MissingKeyNamesTheKeyOrGivesTheDefault) {
  SaveStore store(_path);
  EXPECT_FALSE(store.KeyExists("Money"));
  EXPECT_EQ(store.Load<int>("Money", 0), 0);
  EXPECT_EQ(store.Load("CharacterNameKey", "School"), "School");
  EXPECT_TRUE(store.Load<std::vector<int>>("ItemList", {}).empty());
  // Reads of a save that was never written create no file.
  EXPECT_FALSE(std::filesystem::exists(_path));
  store.Save("Other", 1);
  try {
    store.Load<int>("SaveDataVersion");
    FAIL() << "no error";
  } catch (const KeyNotFoundError& e) {
    EXPECT_EQ(e.Key(), "SaveDataVersion");
    EXPECT_NE(std::string(e.what()).find("\"SaveDataVersion\""), std::string::npos);
  }
}

TEST_F(SaveStoreTest, ValueOfAnotherTypeIsAnErrorNamingTheKey) {
  struct Case {
    std::string storedJson;
    std::string readAs;
    std::function<void(const SaveStore&)> read;
  };
  const std::vector<Case> cases{
      {"400", "string", [](const SaveStore& s) { s.Load<std::string>("K"); }},
      {"\"400\"", "int", [](const SaveStore& s) { s.Load<int>("K"); }},
      {"[1,2]", "int", [](const SaveStore& s) { s.Load<int>("K", 0); }},
      {"1", "list", [](const SaveStore& s) { s.Load<std::vector<int>>("K"); }},
      {"[\"a\"]", "list of int", [](const SaveStore& s) { s.Load<std::vector<int>>("K"); }},
      {"3", "record", [](const SaveStore& s) { s.Load<Selection>("K"); }},
      {R"({"CharacterId":1})", "record missing fields", [](const SaveStore& s) { s.Load<Selection>("K"); }},
      {R"({"id":1,"purchasedNum":1})", "list of records", [](const SaveStore& s) { s.Load<std::vector<Count>>("K"); }},
      {"2.5", "int", [](const SaveStore& s) { s.Load<int>("K"); }},
      {"true", "int", [](const SaveStore& s) { s.Load<int>("K"); }},
      {"4294967296", "int", [](const SaveStore& s) { s.Load<int>("K"); }},
      {"not json", "int", [](const SaveStore& s) { s.Load<int>("K"); }},
  };
  SaveStore store(_path);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedJson + " read as " + c.readAs);
    store.SaveJson("K", c.storedJson);
    try {
      c.read(store);
      ADD_FAILURE() << "no error";
    } catch (const ValueTypeError& e) {
      EXPECT_EQ(e.Key(), "K");
      EXPECT_NE(std::string(e.what()).find("\"K\""), std::string::npos);
    }
    // The failed read changed nothing.
    EXPECT_EQ(store.LoadJson("K"), c.storedJson);
  }
}

TEST_F(SaveStoreTest, DeleteFileRemovesEverySaveAndTheNextSaveStartsAgain) {
  SaveStore store(_path);
  store.Save("Money", 400);
  store.Save("QuestProgressKey", std::vector<int>{2});
  ASSERT_TRUE(std::filesystem::exists(_path.string() + "-wal"));
  store.DeleteFile();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    EXPECT_FALSE(std::filesystem::exists(_path.string() + suffix)) << suffix;
  }
  EXPECT_FALSE(store.KeyExists("Money"));
  store.Save("Money", 7);
  EXPECT_EQ(store.Load<int>("Money"), 7);
  EXPECT_FALSE(store.KeyExists("QuestProgressKey"));
  EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 7);
}

TEST_F(SaveStoreTest, DeleteKeyRemovesOnlyThatKey) {
  SaveStore store(_path);
  store.DeleteKey("QuestProgressKey");
  store.Save("QuestProgressKey", std::vector<int>{1});
  store.Save("Money", 3);
  store.DeleteKey("QuestProgressKey");
  EXPECT_FALSE(store.KeyExists("QuestProgressKey"));
  EXPECT_EQ(store.Load<int>("Money"), 3);
}

TEST_F(SaveStoreTest, FileAndLogAreOwnerOnly) {
  const std::filesystem::path older = _folder / "older.sqlite";
  {
    SaveStore store(older);
    store.Save("Money", 1);
  }
  ::chmod(older.c_str(), 0644);
  SaveStore fresh(_path);
  SaveStore reopened(older);
  fresh.Save("Money", 1);
  reopened.Save("Money", 2);
  for (const std::string& file : {_path.string(), _path.string() + "-wal", older.string(), older.string() + "-wal"}) {
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
  }
}

TEST_F(SaveStoreTest, MissingFolderIsCreated) {
  SaveStore store(_folder / "a" / "b" / "save.sqlite");
  store.Save("Money", 5);
  EXPECT_EQ(store.Load<int>("Money"), 5);
}

TEST_F(SaveStoreTest, LogLeftBehindByADeletedSaveIsNotReplayed) {
  const std::filesystem::path staleLog = _folder / "stale-wal";
  {
    SaveStore store(_path);
    store.Save("Money", 999);
    // The log as it is before the closing checkpoint: it holds the committed pages.
    std::filesystem::copy_file(_path.string() + "-wal", staleLog);
  }
  std::filesystem::remove(_path);
  std::filesystem::rename(staleLog, _path.string() + "-wal");
  SaveStore store(_path);
  store.Save("Other", 1);
  EXPECT_FALSE(store.KeyExists("Money"));
  EXPECT_EQ(store.Load<int>("Other"), 1);
}

}  // namespace
}  // namespace savestore
