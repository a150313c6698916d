/*
 * Saves typed values through a SaveStore and reads them back through the same store, through a
 * second store on the same file or with plain SQLite, which tells what is committed on disk apart
 * from what the open store sees. The tests cover the JSON form of values, errors that name the key
 * or the file, nested transactions, file permissions, the write-ahead log beside the database and
 * failing writes. Each test works in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Packages/SaveStore/SaveStore.h"
#include "tests/Packages/SaveStore/TempFolder.h"
#include "tests/Support/FullDisk.h"

namespace savestore {
namespace {

struct Selection {
  int CharacterId = 1;
  int ClothesId = 1;
  int HairId = 0;
  bool operator==(const Selection&) const = default;
};
// Generates the JSON conversions with the member names as keys, so renaming a member changes the
// stored format. Reading a record that lacks one of the fields throws, which the store has to
// report as a ValueTypeError.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Selection, CharacterId, ClothesId, HairId)

struct Count {
  int id = 0;
  int purchasedNum = 0;
  bool operator==(const Count&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Count, id, purchasedNum)

// What the sqlite3 shell would show for a key.
std::string RawValue(const std::filesystem::path& path, const std::string& key) {
  // Uses a connection of its own, past SaveStore, so it sees committed data only. A key without a
  // record gives "<missing>".
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM records WHERE key = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = "<missing>";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // The text belongs to the statement and is gone after finalize, so it is copied into value
    // first.
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  // Must stay ahead of _path, whose initializer uses it; members are initialized in the order they
  // are declared.
  testing::TempFolder _folder;
  std::filesystem::path _path = _folder / "save.sqlite";
};

TEST_F(SaveStoreTest, ValuesReadBackWithTypeAndContentAfterReopening) {
  const std::vector<Count> counts{{1, 2}, {1025, 1}, {5000, 1}};
  {
    // The inner scope closes this store, so the values read below come from the file and not from
    // anything the first store kept.
    SaveStore store(_path);
    store.Save("Money", 400);
    // The lowest int. It is written as a subtraction because 2147483648 does not fit an int, and
    // the minus sign would apply only after the literal has its type.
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
  // The exact text can be compared because the fields are declared in alphabetical order, so
  // sorted keys and declaration order give the same string.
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
  // A third spelling that was never saved: it must match neither "Money" nor "money".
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
  // Makes the file exist, so that the error below is about a missing key and not about a missing
  // save.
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
  // Several cases are near misses. "[1,2]" is read with a default and must still fail, because a
  // default stands in for a missing key only. 2.5 and true must not be converted to int, and
  // 4294967296 is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits.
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
    // SaveJson takes the text as it is, even "not json", so the mismatch comes up in Load and not
    // here.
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
  // Makes sure there is a log for DeleteFile to remove; otherwise the check of the suffixes below
  // would pass without proving anything.
  ASSERT_TRUE(std::filesystem::exists(_path.string() + "-wal"));
  store.DeleteFile();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    EXPECT_FALSE(std::filesystem::exists(_path.string() + suffix)) << suffix;
  }
  EXPECT_FALSE(store.KeyExists("Money"));
  store.Save("Money", 7);
  EXPECT_EQ(store.Load<int>("Money"), 7);
  EXPECT_FALSE(store.KeyExists("QuestProgressKey"));
  // A second store opens the path afresh. On POSIX systems a deleted file stays usable through
  // open handles, so reading from store alone would not show that 7 went into a new file.
  EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 7);
}

TEST_F(SaveStoreTest, DeleteKeyRemovesOnlyThatKey) {
  SaveStore store(_path);
  // Deleting a key before anything was saved is no error.
  store.DeleteKey("QuestProgressKey");
  store.Save("QuestProgressKey", std::vector<int>{1});
  store.Save("Money", 3);
  store.DeleteKey("QuestProgressKey");
  EXPECT_FALSE(store.KeyExists("QuestProgressKey"));
  EXPECT_EQ(store.Load<int>("Money"), 3);
}

TEST_F(SaveStoreTest, ANewFileIsOwnerOnlyAndAnExistingOneKeepsItsPermissions) {
  const std::filesystem::path shared = _folder / "shared.sqlite";
  const std::filesystem::path readOnly = _folder / "read-only.sqlite";
  // Each temporary store is closed at the end of its statement, so the chmod calls below act on
  // files nobody has open.
  for (const auto& path : {shared, readOnly}) SaveStore(path).Save("Money", 1);
  ::chmod(shared.c_str(), 0644);
  ::chmod(readOnly.c_str(), 0400);
  // A named store, kept open to the end of the test, because its -wal file is among those whose
  // permissions are checked.
  SaveStore fresh(_path);
  fresh.Save("Money", 1);
  SaveStore(shared).Save("Money", 2);
  // Its owner made it read-only; opening it is no reason to undo that (the owner here is root,
  // so the write still succeeds).
  SaveStore(readOnly).Load<int>("Money", 0);
  const std::vector<std::pair<std::string, unsigned>> modes{
      {_path.string(), 0600u}, {_path.string() + "-wal", 0600u}, {shared.string(), 0644u}, {readOnly.string(), 0400u}};
  for (const auto& [file, mode] : modes) {
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
    // The mask drops the file type bits: a regular file with mode 0600 has an st_mode of 0100600.
    EXPECT_EQ(info.st_mode & 0777, mode) << file;
  }
}

TEST_F(SaveStoreTest, ATransactionWritesAllOfItAtCommitOrNone) {
  SaveStore store(_path);
  store.Save("Money", 400);
  // A second connection to the same file, standing for anyone outside the transaction.
  SaveStore reader(_path);
  {
    auto transaction = store.BeginTransaction();
    store.Save("Money", 320);
    store.Save("ItemList", std::vector<int>{1, 1026});
    // Read back inside, not seen outside until the commit.
    EXPECT_EQ(store.Load<int>("Money"), 320);
    EXPECT_EQ(reader.Load<int>("Money"), 400);
    EXPECT_FALSE(reader.KeyExists("ItemList"));
    // The commit has to be explicit: a transaction object that goes away without it undoes its
    // saves, as the second half of the test shows.
    transaction.Commit();
  }
  EXPECT_EQ(reader.Load<int>("Money"), 320);
  EXPECT_EQ(reader.Load<std::vector<int>>("ItemList"), (std::vector<int>{1, 1026}));

  // An exception on the way out undoes every save of the scope.
  try {
    // Destroyed while the exception unwinds, before the handler is entered. That brings back both
    // the overwritten Money and the deleted ItemList.
    auto transaction = store.BeginTransaction();
    store.Save("Money", 0);
    store.DeleteKey("ItemList");
    throw std::runtime_error("the purchase went wrong");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(store.InTransaction());
  EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 320);
  EXPECT_TRUE(SaveStore(_path).KeyExists("ItemList"));
  // ItemList was first saved after Money yet comes first: the keys are expected in sorted order.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"ItemList", "Money"}));
}

TEST_F(SaveStoreTest, InnerTransactionsEndTheirPartAndOnlyTheOutermostWrites) {
  SaveStore store(_path);
  store.Save("Money", 400);
  {
    auto outer = store.BeginTransaction();
    store.Save("Money", 300);
    {
      auto kept = store.BeginTransaction();
      EXPECT_FALSE(kept.IsOutermost());
      store.Save("QuestProgressKey", std::vector<int>{2});
      kept.Commit();
    }
    {
      auto undone = store.BeginTransaction();
      store.Save("Money", 5);
      // Undoes only the 5. Money is back at the 300 of the outer transaction, and the quest
      // progress from the inner commit before it stays.
      undone.Rollback();
    }
    // The inner commit has written nothing to the file yet, so another store still reads 400.
    EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 400);
    // Refused while a transaction is open, and the refusal leaves the transaction intact: the
    // commit on the next line goes through.
    EXPECT_THROW(store.DeleteFile(), std::logic_error);
    outer.Commit();
  }
  EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 300);
  EXPECT_EQ(SaveStore(_path).Load<std::vector<int>>("QuestProgressKey"), std::vector<int>{2});

  auto outer = store.BeginTransaction();
  auto inner = store.BeginTransaction();
  // Transactions have to end from the inside out. The refused commit ends neither of them, so both
  // can still be committed in order; a further commit of the finished outer one is refused as
  // well.
  EXPECT_THROW(outer.Commit(), std::logic_error);
  inner.Commit();
  outer.Commit();
  EXPECT_THROW(outer.Commit(), std::logic_error);
}

TEST_F(SaveStoreTest, AWriteThatFailsLeavesTheFileAsItWasAndTheStoreUsable) {
  SaveStore store(_path);
  store.Save("Money", 400);
  store.Save("ItemList", std::vector<int>{1});
  // Taken as raw text from the file, so the later comparison does not depend on what store itself
  // reports.
  const std::string before = RawValue(_path, "Money") + RawValue(_path, "ItemList");
  {
    // Writes are expected to fail for as long as this object lives. Its scope closes before the
    // last checks, which need to save again.
    testsupport::FullDisk full;
    EXPECT_THROW(store.Save("Money", 1), SaveFileError);
    try {
      auto transaction = store.BeginTransaction();
      store.Save("Money", 320);
      // 5000 numbers of four digits with their commas and brackets make 25001 bytes of JSON, well
      // over SQLite's default page of 4096 bytes, so the commit has more than one page to write.
      store.Save("ItemList", std::vector<int>(5000, 1026));
      transaction.Commit();
      ADD_FAILURE() << "the commit did not fail";
    } catch (const SaveFileError& e) {
      EXPECT_EQ(e.Path(), _path);
      EXPECT_FALSE(e.Reason().empty());
    }
    // The transaction object was destroyed on the way to the handler, so the store must be out of
    // the transaction although the commit failed.
    EXPECT_FALSE(store.InTransaction());
  }
  EXPECT_EQ(RawValue(_path, "Money") + RawValue(_path, "ItemList"), before);
  EXPECT_EQ(store.Load<int>("Money"), 400);
  store.Save("Money", 2);
  EXPECT_EQ(SaveStore(_path).Load<int>("Money"), 2);
}

TEST_F(SaveStoreTest, AValueNestedTooDeeplyIsNotReadAsAValue) {
  SaveStore store(_path);
  // Each "[" opens one more level. Deep must end in an error instead of exhausting the stack. Fine
  // is loaded as plain json, since its nested arrays are no list of int and only the depth matters
  // here.
  store.SaveJson("Deep", std::string(100000, '[') + std::string(100000, ']'));
  store.SaveJson("Fine", std::string(64, '[') + std::string(64, ']'));
  EXPECT_THROW(store.Load<std::vector<int>>("Deep"), ValueTypeError);
  EXPECT_NO_THROW(store.Load<nlohmann::json>("Fine"));
}

TEST_F(SaveStoreTest, MissingFolderIsCreated) {
  // Neither "a" nor "b" exists, so more than one level has to be created.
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
  // Now a log holding Money = 999 lies where the new store's log will be, without the database it
  // belonged to. The new store has to start empty, so Money must not come back.
  std::filesystem::rename(staleLog, _path.string() + "-wal");
  SaveStore store(_path);
  store.Save("Other", 1);
  EXPECT_FALSE(store.KeyExists("Money"));
  EXPECT_EQ(store.Load<int>("Other"), 1);
}

}  // namespace
}  // namespace savestore
