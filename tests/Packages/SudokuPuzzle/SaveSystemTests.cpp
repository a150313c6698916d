#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Packages/SudokuPuzzle/CurrencyManager.h"
#include "Packages/SudokuPuzzle/SaveSystem.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

// A component that keeps one number under "value" and rejects anything else.
class Counter : public ISaveable {
 public:
  explicit Counter(std::string id) : _id(std::move(id)) {}
  std::string SaveId() const override { return _id; }
  json Save() const override { return json{{"value", value}}; }
  void LoadSave(const std::optional<json>& record) override {
    ++loads;
    loadedRecord = record.has_value();
    value = 0;
    if (!record) return;
    if (!record->contains("value") || !(*record)["value"].is_number_integer()) {
      throw std::invalid_argument("no value");
    }
    value = (*record)["value"].get<int>();
  }
  int value = 0;
  int loads = 0;
  bool loadedRecord = false;

 private:
  std::string _id;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class SaveSystemTests : public ::testing::Test {
 protected:
  std::filesystem::path Path() const { return folder.Path() / "sudoku.jsonl"; }

  // Writes a save with three components through the system itself.
  void WriteThree() {
    SaveSystem system(Path());
    Counter a("a"), b("b"), c("c");
    for (auto* counter : {&a, &b, &c}) system.Register(*counter);
    a.value = 1;
    b.value = 2;
    c.value = 3;
    ASSERT_TRUE(system.Save());
  }

  testing::TempFolder folder;
  engine::LogCapture log;
};

TEST_F(SaveSystemTests, ComponentsGetTheirRecordOnceAndSaveItBack) {
  WriteThree();
  SaveSystem system(Path());
  Counter a("a"), fresh("new");
  system.Register(a);
  system.Register(fresh);
  system.Register(a);  // registering twice does not load twice
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(a.loads, 1);
  EXPECT_FALSE(fresh.loadedRecord);
  Counter duplicate("a");
  EXPECT_THROW(system.Register(duplicate), engine::InvalidOperationError);

  a.value = 10;
  fresh.value = 7;
  system.Unregister(fresh);  // its last record is kept for the next save
  fresh.value = 99;
  ASSERT_TRUE(system.Save());

  SaveSystem reopened(Path());
  Counter a2("a"), b2("b"), c2("c"), fresh2("new");
  for (auto* counter : {&a2, &b2, &c2, &fresh2}) reopened.Register(*counter);
  // "b" and "c" had no component in between and come through untouched.
  EXPECT_EQ(a2.value, 10);
  EXPECT_EQ(b2.value, 2);
  EXPECT_EQ(c2.value, 3);
  EXPECT_EQ(fresh2.value, 7);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveSystemTests, TornOrMalformedFileLosesNothingThatWasValid) {
  WriteThree();
  const std::string whole = ReadText(Path());
  const auto firstEnd = whole.find('\n') + 1;
  const std::string lineA = whole.substr(0, firstEnd);
  const std::string rest = whole.substr(firstEnd);

  const struct {
    const char* name;
    std::string text;
    int expectA, expectB, expectC;
    int problems;
  } cases[] = {
      {"torn in the last record", whole.substr(0, whole.size() - 7), 1, 2, 0, 1},
      {"garbage line in the middle", lineA + "{\"id\": \"b\", \"da\x01\n" + rest, 1, 2, 3, 1},
      {"line that is JSON but no record", lineA + "[1, 2, 3]\n{\"data\": 5}\n" + rest, 1, 2, 3, 2},
      {"record its component rejects",
       lineA + "{\"id\":\"d\",\"data\":{}}\n" +
           R"({"id":"b","data":{"value":"two"}})"
           "\n" +
           rest.substr(rest.find('\n') + 1),
       1, 0, 3, 1},
      {"not JSON at all", std::string("\x00\xff garbage", 10), 0, 0, 0, 1},
      {"empty file", "", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    WriteText(Path(), c.text);
    std::filesystem::remove(Path().string() + ".rejected");
    log.Clear();

    SaveSystem system(Path());
    Counter a("a"), b("b"), cc("c");
    // The game starts: registering never throws because of what the file holds.
    ASSERT_NO_THROW(for (auto* counter : {&a, &b, &cc}) system.Register(*counter)) << c.name;
    EXPECT_EQ(a.value, c.expectA) << c.name;
    EXPECT_EQ(b.value, c.expectB) << c.name;
    EXPECT_EQ(cc.value, c.expectC) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.problems) << c.name;
    if (c.problems > 0) {
      // What could not be read is kept, not lost.
      EXPECT_FALSE(ReadText(Path().string() + ".rejected").empty()) << c.name;
    }

    // Saving writes a clean file that keeps the unknown record "d" when there was one.
    ASSERT_TRUE(system.Save()) << c.name;
    SaveSystem reopened(Path());
    log.Clear();
    Counter a2("a");
    reopened.Register(a2);
    EXPECT_EQ(a2.value, c.expectA) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.name;
    if (std::string(c.name) == "record its component rejects") {
      EXPECT_NE(ReadText(Path()).find("\"d\""), std::string::npos);
    }
  }
}

TEST_F(SaveSystemTests, ARecordNestedTooDeeplyIsKeptAsideAndNeverWritten) {
  // Copying, printing or freeing 100,000 levels would exhaust the stack; it is refused at once.
  const std::string deep = R"({"id":"deep","data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  WriteText(Path(), R"({"id":"a","data":{"value":4}})"
                    "\n" +
                        deep + "\n");
  SaveSystem system(Path());
  Counter a("a");
  system.Register(a);
  EXPECT_EQ(a.value, 4);
  EXPECT_TRUE(log.ContainsText("sudoku.jsonl:2: not valid JSON (nested deeper than 64 levels)"));
  EXPECT_FALSE(system.Record("deep").has_value());
  ASSERT_TRUE(system.Save());
  EXPECT_EQ(ReadText(Path()).find("deep"), std::string::npos);
  EXPECT_NE(ReadText(Path().string() + ".rejected").find(deep), std::string::npos) << "kept, not lost";
}

TEST_F(SaveSystemTests, RejectedRecordIsKeptAsideWhole) {
  WriteText(Path(), R"({"id":"a","data":{"value":"seven","note":"keep me"}})"
                    "\n");
  SaveSystem system(Path());
  Counter a("a");
  system.Register(a);
  // It was offered the record, refused it, and was then loaded with none.
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(a.loads, 2);
  EXPECT_FALSE(a.loadedRecord);
  const std::string side = ReadText(Path().string() + ".rejected");
  EXPECT_NE(side.find("keep me"), std::string::npos);
  EXPECT_NE(side.find("no value"), std::string::npos);
  EXPECT_TRUE(log.ContainsText("\"a\" could not be loaded (sudoku.jsonl line 1: no value)"));
}

TEST_F(SaveSystemTests, FailedWriteKeepsTheOldFile) {
  WriteThree();
  const std::string before = ReadText(Path());
  // A folder where the temporary file would go makes the write fail before the rename.
  std::filesystem::create_directory(Path().string() + ".tmp");
  SaveSystem system(Path());
  Counter a("a");
  system.Register(a);
  a.value = 42;
  EXPECT_FALSE(system.Save());
  EXPECT_TRUE(system.HasUnsavedChanges());
  EXPECT_EQ(ReadText(Path()), before);
  EXPECT_TRUE(log.ContainsText("could not be written"));
}

TEST_F(SaveSystemTests, SaveThatCannotBeReadIsNeverWrittenOver) {
  // Something there that cannot be read as a file (here a folder, which stops reading with an
  // error even for root): the game starts empty and leaves it alone.
  std::filesystem::create_directory(Path());
  std::filesystem::path inside = Path() / "keep";
  WriteText(inside, "precious");
  SaveSystem system(Path());
  Counter a("a");
  system.Register(a);
  a.value = 9;
  EXPECT_FALSE(system.Save());
  EXPECT_EQ(ReadText(inside), "precious");
}

TEST_F(SaveSystemTests, HalfWrittenTemporaryFileFromACrashIsIgnoredAndReplaced) {
  WriteThree();
  const std::string before = ReadText(Path());
  // The power went while the next save was being written: only the temporary file is torn.
  WriteText(Path().string() + ".tmp", before.substr(0, before.size() / 2));
  SaveSystem system(Path());
  Counter a("a"), c("c");
  system.Register(a);
  system.Register(c);
  EXPECT_EQ(a.value, 1);
  EXPECT_EQ(c.value, 3);
  a.value = 5;
  ASSERT_TRUE(system.Save());
  EXPECT_FALSE(std::filesystem::exists(Path().string() + ".tmp"));
  SaveSystem reopened(Path());
  Counter a2("a"), b2("b");
  reopened.Register(a2);
  reopened.Register(b2);
  EXPECT_EQ(a2.value, 5);
  EXPECT_EQ(b2.value, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveSystemTests, CurrencyAmountsRoundTripAndUnknownCurrenciesSurvive) {
  WriteText(Path(), R"({"id":"currency_manager","data":{"amounts":{"hints":4,"gems":9}}})"
                    "\n");
  SaveSystem system(Path());
  CurrencyManager currencies({{.id = "hints", .startingAmount = 3, .maxAmount = 5}});
  system.Register(currencies);
  EXPECT_EQ(currencies.GetAmount("hints"), 4);
  currencies.TrySpend("hints", 1);
  ASSERT_TRUE(system.Save());

  SaveSystem reopened(Path());
  CurrencyManager again({{.id = "hints", .startingAmount = 3}, {.id = "gems"}});
  reopened.Register(again);
  EXPECT_EQ(again.GetAmount("hints"), 3);
  EXPECT_EQ(again.GetAmount("gems"), 9);
}

}  // namespace
}  // namespace sudokupuzzle
