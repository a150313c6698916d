#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "Packages/SudokuPuzzle/PuzzleData.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

// A record with everything a game in progress has: numbers right and wrong, notes, a hint,
// an undo history that took notes from peers, and a fractional time.
std::shared_ptr<PuzzleData> PlayedPuzzle() {
  auto puzzle = std::make_shared<PuzzleData>("medium", testing::Classic());
  PuzzleBoard board;
  board.Setup(puzzle);
  board.ToggleNote(3, 4);
  board.ToggleNote(3, 6);
  board.ToggleNote(11, 4);
  board.PlaceNumber(2, 4);
  board.PlaceNumber(5, 1);  // wrong
  board.PlaceHint(6);
  board.ToggleNote(78, 3);
  puzzle->elapsedTime = 123.456789;
  return puzzle;
}

TEST(PuzzleDataTests, SurvivesSaveAndReloadUnchanged) {
  const auto played = PlayedPuzzle();
  ASSERT_FALSE(played->undoHistory.empty());
  ASSERT_TRUE(played->IsHint(6));
  // Through text, as the save file stores it.
  const PuzzleData reloaded(json::parse(played->Save().dump()));
  EXPECT_EQ(reloaded, *played);
  EXPECT_EQ(reloaded.elapsedTime, 123.456789);
  EXPECT_EQ(reloaded.Save(), played->Save());

  // The reloaded record plays on: its undo history still restores the notes.
  auto again = std::make_shared<PuzzleData>(reloaded);
  PuzzleBoard board;
  board.Setup(again);
  board.Undo();  // the note on cell 78
  board.Undo();  // the wrong 1
  board.Undo();  // the 4, which took the note 4 from cells 3 and 11
  EXPECT_EQ(again->notes[3], (1 << 4) | (1 << 6));
  EXPECT_EQ(again->notes[11], 1 << 4);
  EXPECT_TRUE(again->IsHint(6));
}

TEST(PuzzleDataTests, TimeThatJsonCannotHoldIsSavedAsZero) {
  for (double time : {std::nan(""), -std::log(0.0), -3.0}) {
    PuzzleData data("easy", testing::Classic());
    data.elapsedTime = time;
    EXPECT_EQ(PuzzleData(json::parse(data.Save().dump())).elapsedTime, 0) << time;
  }
}

TEST(PuzzleDataTests, RecordWithOnlyThePuzzleStartsFresh) {
  const PuzzleData data(
      json{{"groupId", "easy"}, {"givens", testing::ClassicGivens}, {"solution", testing::ClassicSolution}});
  EXPECT_EQ(data, PuzzleData("easy", testing::Classic()));
}

TEST(PuzzleDataTests, RecordsOfTheWrongShapeAreRejected) {
  const json good = PlayedPuzzle()->Save();
  const auto with = [&](const char* key, json value) {
    json record = good;
    record[key] = std::move(value);
    return record;
  };
  const auto without = [&](const char* key) {
    json record = good;
    record.erase(key);
    return record;
  };
  std::string badSolution = testing::ClassicSolution;
  std::swap(badSolution[0], badSolution[1]);
  std::string overGiven(81, '0');
  overGiven[0] = '5';  // cell 0 is a given
  json badNotes = good["notes"];
  badNotes[4] = 1;  // bit 0 is no digit
  json badHistoryCell = json::array({json::array({json::array({81, 0, 0})})});

  const struct {
    const char* name;
    json record;
  } cases[] = {
      {"not an object", json::array()},
      {"no group", without("groupId")},
      {"no givens", without("givens")},
      {"givens too short", with("givens", "123")},
      {"givens not digits", with("givens", std::string(81, 'x'))},
      {"givens a number", with("givens", 5)},
      {"solution not a grid", with("solution", badSolution)},
      {"number over a given", with("placedNumbers", overGiven)},
      {"notes too short", with("notes", json::array({0, 0}))},
      {"notes bit 0", with("notes", badNotes)},
      {"hint on a given", with("placedHints", json::array({0}))},
      {"hint without its number", with("placedHints", json::array({5}))},
      {"history cell outside", with("undoHistory", badHistoryCell)},
      {"history not a list", with("undoHistory", "x")},
      {"negative time", with("elapsedTime", -1)},
      {"time a string", with("elapsedTime", "12")},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(PuzzleData{c.record}, std::invalid_argument) << c.name;
  }
}

}  // namespace
}  // namespace sudokupuzzle
