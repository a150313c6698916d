// The suspended match as the save file keeps it: written whole, read back the same, and read as
// far as it goes when an older or damaged save wrote it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Gomoku/Save/SuspendSaveData.h"

namespace gomoku {
namespace {

using nlohmann::json;

TEST(SuspendRecord, AWrittenRecordReadsBackTheSameWithoutAComplaint) {
  SuspendSaveData data;
  data.isValid = true;
  data._level = 3;
  data._playerIsBlack = false;
  data._isBlackTurn = true;
  data._gameMod = GameMod::Single;
  data._stageNotes[7][7] = GomokuNote::Black;
  data._stageNotes[8][6] = GomokuNote::White;
  // The most recent move comes first. Here z is 0 for black and 1 for white, unlike the board,
  // where black is written as 1 and white as 2.
  data.undoStack = {{8, 6, 1}, {7, 7, 0}};
  const json written = ToJson(data);
  EXPECT_EQ(written["_stageNotes"][8][6], 2) << "column x, row y";
  EXPECT_EQ(written["undoStack"][0], (json{{"x", 8}, {"y", 6}, {"z", 1}}));
  std::vector<std::string> problems;
  // The record goes through text and back, so the reader gets the number types that the parser
  // picks.
  EXPECT_EQ(ReadSuspendSaveData(json::parse(written.dump()), problems), data);
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(SuspendRecord, ADamagedRecordKeepsWhatCanBeReadAndPlays) {
  struct Case {
    const char* what;
    const char* record;
    std::vector<UndoData> history;
    std::vector<std::pair<StagePoint, GomokuNote>> stones;
    bool blackTurn;
    bool firstPlay;
  };
  // None of these records holds a turn or first-play flag, so both follow from the history: the
  // first entry is the latest move, and z = 1 there leaves black to move, z = 0 white. An empty
  // history gives black the first move. In the second record the board has white (2) on (0, 2),
  // but the move with z = 0 makes that point black, while the black stone on (0, 0) stays though
  // no move explains it.
  const Case cases[] = {
      {"a second stone on a point keeps the more recent",
       R"({"isValid":true,"undoStack":[{"x":3,"y":3,"z":1},{"x":3,"y":3,"z":0},{"x":4,"y":4,"z":0}]})",
       {{3, 3, 1}, {4, 4, 0}},
       {{{3, 3}, GomokuNote::White}, {{4, 4}, GomokuNote::Black}},
       true,
       false},
      {"the history wins over a board that disagrees; other board stones stay",
       R"({"isValid":true,"_stageNotes":[[1,0,2]],"undoStack":[{"x":0,"y":2,"z":0}]})",
       {{0, 2, 0}},
       {{{0, 0}, GomokuNote::Black}, {{0, 2}, GomokuNote::Black}},
       false,
       false},
      {"whole numbers written as 3.0 count; fractions and strings do not",
       R"({"isValid":true,"undoStack":[{"x":5.0,"y":6,"z":0},{"x":5.5,"y":6,"z":0},{"x":"7","y":7,"z":1}]})",
       {{5, 6, 0}},
       {{{5, 6}, GomokuNote::Black}},
       false,
       false},
      {"nothing but the flag: an empty board, black to move, the first move still to come",
       R"({"isValid":true})",
       {},
       {},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> problems;
    const SuspendSaveData data = ReadSuspendSaveData(json::parse(c.record), problems);
    EXPECT_TRUE(data.isValid);
    EXPECT_EQ(data.undoStack, c.history);
    NoteGrid expected = EmptyStage();
    for (const auto& [point, note] : c.stones) expected[point.x][point.y] = note;
    EXPECT_EQ(data._stageNotes, expected);
    EXPECT_EQ(data._isBlackTurn, c.blackTurn);
    EXPECT_EQ(data._isFirstPlay, c.firstPlay);
  }
}

TEST(SuspendRecord, UnreadableFieldsAreNamedAndOnlyAValidRecordContinues) {
  std::vector<std::string> problems;
  const SuspendSaveData odd = ReadSuspendSaveData(
      json::parse(R"({"isValid":"yes","_level":"hard","_gameMod":9,"_isBlackTurn":true})"), problems);
  EXPECT_FALSE(odd.isValid);
  EXPECT_EQ(odd._level, 0);
  EXPECT_EQ(odd._gameMod, GameMod::None);
  // Stops here on a wrong count, because the lines below index the list. Exactly three complaints
  // also means that the absent fields and the readable turn flag cause none.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("\"isValid\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"_level\""), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("\"_gameMod\" is 9"), std::string::npos) << problems[2];

  problems.clear();
  // A root that is not an object yields an invalid record and one complaint rather than an
  // exception.
  EXPECT_FALSE(ReadSuspendSaveData(json::parse("[true]"), problems).isValid);
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace gomoku
