/*
 * Tests the rules of the minefield without any engine objects. Boards come either from random
 * draws, scripted or seeded, or from text rows that fix the mines. A test then touches, flags or
 * chords cells and compares the returned result, the game state and a text picture of the board.
 * Picture shows what a player would see, while Counts shows the mines and numbers beneath, covered
 * or not. Positions are given as row, then column, from the top left.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MineSweeper/MineField.h"

namespace minesweeper {
namespace {

// Hands out scripted draws and fails the test on any draw it was not given.
class ScriptedRandom final : public IMineRandom {
 public:
  // Value and Range draw from separate queues, so a script fixes the order within each kind of
  // draw but not between the two.
  ScriptedRandom(std::vector<float> values, std::vector<int> ranges)
      : _values(values.begin(), values.end()), _ranges(ranges.begin(), ranges.end()) {}
  float Value() override {
    if (_values.empty()) throw std::logic_error("unexpected Value draw");
    const float v = _values.front();
    _values.pop_front();
    return v;
  }
  // The bounds are recorded for the test to compare; the scripted number is returned without being
  // checked against them.
  int Range(int min, int maxExclusive) override {
    if (_ranges.empty()) throw std::logic_error("unexpected Range draw");
    rangeCalls.emplace_back(min, maxExclusive);
    const int v = _ranges.front();
    _ranges.pop_front();
    return v;
  }
  // Together with the throw on an empty queue this proves the exact number of draws: none too
  // many, none left over.
  bool Exhausted() const { return _values.empty() && _ranges.empty(); }
  std::vector<std::pair<int, int>> rangeCalls;

 private:
  std::deque<float> _values;
  std::deque<int> _ranges;
};

// The board as text: '*' mine, digit for an opened number, '#' covered, 'F' covered with a flag.
std::vector<std::string> Picture(const MineField& field) {
  std::vector<std::string> rows;
  // Width() is the number of rows and Height() the number of columns, so i walks down the board
  // and j across it.
  for (int i = 0; i < field.Width(); ++i) {
    std::string row;
    for (int j = 0; j < field.Height(); ++j) {
      // Look decides what is visible, so a mine appears here only once the field reveals it.
      const CellLook look = field.Look(i, j);
      if (look.picture == CellPicture::Mine) {
        row += '*';
      } else if (look.picture == CellPicture::Covered) {
        row += look.flagShown ? 'F' : '#';
      } else {
        // Relies on the number pictures following Number0 in order: the picture two places after
        // it gives '2'.
        row += static_cast<char>('0' + (static_cast<int>(look.picture) - static_cast<int>(CellPicture::Number0)));
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Reads the cells themselves, so the layout can be checked before anything is opened.
std::vector<std::string> Counts(const MineField& field) {
  std::vector<std::string> rows;
  for (int i = 0; i < field.Width(); ++i) {
    std::string row;
    for (int j = 0; j < field.Height(); ++j) {
      const MineCell& cell = field.Cell(i, j);
      row += cell.isMine ? '*' : static_cast<char>('0' + cell.adjacentMine);
    }
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;

// Mines at (2,3) and (3,2): the zero area of the top-left corner borders (2,2) only diagonally.
MineField CornerBoard() {
  return MineField::FromRows({
      "....",
      "....",
      "...*",
      "..*.",
  });
}

TEST(MineFieldLaying, EachCellRowByRowBecomesAMineBelowTheChance) {
  // 3 rows x 4 columns: draw k belongs to row k / 4, column k % 4.
  ScriptedRandom random({0.9f, 0.0f, 0.5f, 0.1499f,  //
                         0.15f, 1.0f, 0.2f, 0.3f,    //
                         0.7f, 0.8f, 0.05f, 0.6f},
                        {});
  const MineField field({3, 4}, random);
  EXPECT_TRUE(random.Exhausted());
  // 0.0, 0.1499 and 0.05 give mines at (0,1), (0,3) and (2,2). The draw of exactly 0.15 leaves
  // (1,0) free, so the comparison is strict.
  EXPECT_EQ(Counts(field), (Rows{"1*2*", "1232", "01*1"}));
  EXPECT_EQ(field.MineCount(), 3);
}

TEST(MineFieldLaying, ABoardWithoutMinesGetsOneAtARandomRowThenColumn) {
  // Level 4 is 5 rows x 6 columns; no draw falls below the chance.
  ScriptedRandom random(std::vector<float>(30, 0.15f), {4, 1});
  const MineField field(BoardSizeForLevel(4), random);
  EXPECT_TRUE(random.Exhausted());
  // The upper bounds are exclusive, so they equal the row and column counts.
  EXPECT_EQ(random.rangeCalls, (std::vector<std::pair<int, int>>{{0, 5}, {0, 6}}));
  EXPECT_EQ(field.MineCount(), 1);
  EXPECT_TRUE(field.CheckMine(4, 1));
  EXPECT_EQ(field.Cell(3, 0).adjacentMine, 1);
  EXPECT_EQ(field.Cell(4, 2).adjacentMine, 1);
  EXPECT_EQ(field.Cell(2, 1).adjacentMine, 0);
}

TEST(MineFieldLaying, ALevelOneBoardAlwaysHasAMineAndTheTotalMatches) {
  int fallbackBoards = 0;
  for (std::uint32_t seed = 0; seed < 500; ++seed) {
    SeededMineRandom random(seed);
    const MineField field(BoardSizeForLevel(1), random);
    ASSERT_EQ(field.Size(), (BoardInfo{3, 3}));
    int mines = 0;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) mines += field.CheckMine(i, j) ? 1 : 0;
    }
    ASSERT_GE(mines, 1) << "seed " << seed;
    // The stored count must match a scan of the cells, also when the single mine came from the
    // fallback.
    ASSERT_EQ(mines, field.MineCount()) << "seed " << seed;
    fallbackBoards += mines == 1 ? 1 : 0;
  }
  // About a third of 3 x 3 boards end with a single mine (0.85^9 of them through the fallback).
  EXPECT_GT(fallbackBoards, 100);
}

TEST(MineFieldLaying, TheSameSeedLaysTheSameBoard) {
  for (std::uint32_t seed : {1u, 42u, 20261223u}) {
    SeededMineRandom a(seed);
    SeededMineRandom b(seed);
    EXPECT_EQ(Counts(MineField(BoardSizeForLevel(10), a)), Counts(MineField(BoardSizeForLevel(10), b)));
  }
  // Without this check, a generator that ignored its seed would pass the loop above.
  SeededMineRandom a(1);
  SeededMineRandom b(2);
  EXPECT_NE(Counts(MineField(BoardSizeForLevel(10), a)), Counts(MineField(BoardSizeForLevel(10), b)));
}

TEST(MineFieldLaying, AboutFifteenPercentOfCellsHoldMines) {
  int mines = 0;
  const int boards = 2000;
  for (int seed = 0; seed < boards; ++seed) {
    SeededMineRandom random(static_cast<std::uint32_t>(seed));
    mines += MineField(BoardSizeForLevel(10), random).MineCount();
  }
  // A level ten board has 7 x 10 = 70 cells, so 140,000 cells are sampled. Chance alone would move
  // the share by about 0.001, well inside the 0.01 allowed, and fixed seeds make the outcome
  // repeatable.
  const double share = static_cast<double>(mines) / (boards * 70.0);
  EXPECT_NEAR(share, 0.15, 0.01);
}

TEST(MineFieldLaying, CountsReachTheEdgesAndAllEightNeighbours) {
  const MineField field = MineField::FromRows({
      "***.",
      "*.*.",
      "***.",
      "....",
  });
  // The centre of the ring touches eight mines, the highest number possible. The edge and corner
  // cells show that neighbours off the board count as nothing.
  EXPECT_EQ(Counts(field), (Rows{"***2", "*8*3", "***2", "2321"}));
  EXPECT_EQ(field.MineCount(), 8);
  // Asking about a cell off the board answers false here, whereas touching one throws.
  EXPECT_FALSE(field.CheckMine(-1, 0));
  EXPECT_FALSE(field.CheckMine(0, 4));
}

TEST(MineFieldLaying, RejectsBadBoards) {
  // Both queues are empty, so a draw would throw logic_error instead of the expected type: the
  // size is refused before any cell is laid.
  ScriptedRandom random({}, {});
  EXPECT_THROW(MineField({0, 3}, random), std::invalid_argument);
  EXPECT_THROW(MineField::FromRows({"..", "."}), std::invalid_argument);
  EXPECT_THROW(MineField::FromRows({".x"}), std::invalid_argument);
  // Two columns are numbered 0 and 1, so column 2 is the first one outside.
  const CellPos offBoard[] = {{0, 2}};
  EXPECT_THROW(MineField({2, 2}, offBoard), std::out_of_range);
}

TEST(MineFieldFill, OpensTheOrthogonalAreaAndItsBorderButNotDiagonalNumbers) {
  MineField field = CornerBoard();
  EXPECT_EQ(field.Touch(0, 0, false), TouchResult::Opened);
  // The fill stops at the ones in (1,2) and (2,1). Only the zero at (1,1) touches (2,2), and only
  // across a corner, so that 2 stays covered.
  EXPECT_EQ(Picture(field), (Rows{"0000", "0011", "01##", "01##"}));
  EXPECT_FALSE(field.Cell(2, 2).isVisited);
  EXPECT_EQ(field.Cell(2, 2).adjacentMine, 2);
}

TEST(MineFieldFill, ANumberedCellOpensAloneAndAMineIsNeverReached) {
  MineField field = MineField::FromRows({
      ".....",
      ".*...",
      ".....",
      "...*.",
      ".....",
  });
  // (2,2) touches both mines, so it is a 2 and the fill has nowhere to go.
  EXPECT_EQ(field.Touch(2, 2, false), TouchResult::Opened);
  EXPECT_EQ(Picture(field), (Rows{"#####", "#####", "##2##", "#####", "#####"}));
  EXPECT_EQ(field.Touch(0, 4, false), TouchResult::Opened);
  // The fill from (0,4) runs through four zeros and opens the numbers around them; the 2 opened
  // before is still there.
  EXPECT_EQ(Picture(field), (Rows{"##100", "##100", "##211", "#####", "#####"}));
}

TEST(MineFieldFill, AFlaggedCellPassedByTheFillKeepsItsFlagAndCountsAsOpened) {
  // One row: the flag sits on the only path of the fill, which runs on through it.
  MineField field = MineField::FromRows({"....*"});
  EXPECT_EQ(field.Touch(0, 1, true), TouchResult::FlagToggled);
  // The fill opens (0,0) to (0,3), all four safe cells, so the game is won although (0,1) still
  // shows its flag.
  EXPECT_EQ(field.Touch(0, 0, false), TouchResult::Won);
  EXPECT_EQ(Picture(field), (Rows{"0F01#"}));
  EXPECT_TRUE(field.Cell(0, 1).isVisited);
  EXPECT_TRUE(field.Cell(0, 1).isFlagged);
}

TEST(MineFieldFill, AFlaggedOpenedCellCanNeitherBeUnflaggedNorOpened) {
  MineField field = CornerBoard();
  ASSERT_EQ(field.Touch(0, 3, true), TouchResult::FlagToggled);
  ASSERT_EQ(field.Touch(0, 0, false), TouchResult::Opened);
  EXPECT_EQ(Picture(field), (Rows{"000F", "0011", "01##", "01##"}));
  // The cell is now both visited and flagged. Being visited blocks the flag toggle and being
  // flagged blocks the opening, so its look stays frozen.
  EXPECT_EQ(field.Touch(0, 3, true), TouchResult::Ignored);
  EXPECT_EQ(field.Touch(0, 3, false), TouchResult::Ignored);
  EXPECT_EQ(field.Look(0, 3), (CellLook{CellPicture::Covered, true}));
}

TEST(MineFieldTouch, FlagModeTogglesCoveredCellsAndIgnoresOpenedOnes) {
  MineField field = CornerBoard();
  EXPECT_EQ(field.Touch(3, 3, true), TouchResult::FlagToggled);
  EXPECT_EQ(field.Look(3, 3), (CellLook{CellPicture::Covered, true}));
  EXPECT_EQ(field.Touch(3, 3, true), TouchResult::FlagToggled);
  EXPECT_EQ(field.Look(3, 3), (CellLook{CellPicture::Covered, false}));

  // (1,2) is a 1 because of the mine at (2,3), so it opens by itself.
  ASSERT_EQ(field.Touch(1, 2, false), TouchResult::Opened);
  EXPECT_EQ(field.Touch(1, 2, true), TouchResult::Ignored);
  EXPECT_FALSE(field.Cell(1, 2).isFlagged);
  EXPECT_EQ(field.Look(1, 2).picture, NumberPicture(1));
}

TEST(MineFieldTouch, NormalTouchesOnFlaggedCellsAreIgnored) {
  MineField field = CornerBoard();
  // This flag sits on a mine, so the ignored touch below is what keeps the game from being lost.
  ASSERT_EQ(field.Touch(2, 3, true), TouchResult::FlagToggled);
  EXPECT_EQ(field.Touch(2, 3, false), TouchResult::Ignored);
  EXPECT_EQ(field.State(), MineGameState::Playing);
  ASSERT_EQ(field.Touch(0, 0, true), TouchResult::FlagToggled);
  EXPECT_EQ(field.Touch(0, 0, false), TouchResult::Ignored);
  EXPECT_FALSE(field.Cell(0, 0).isVisited);
}

TEST(MineFieldEnd, TheFirstTouchOnAMineLoses) {
  MineField field = CornerBoard();
  EXPECT_EQ(field.Touch(3, 2, false), TouchResult::Lost);
  EXPECT_EQ(field.State(), MineGameState::Lost);
  EXPECT_TRUE(field.IsGameOver());
}

TEST(MineFieldEnd, TheLastSafeCellWinsWithNoFlagsPlaced) {
  MineField field = CornerBoard();
  // The board has 14 safe cells. This fill opens 12, leaving (2,2) and (3,3), so the second touch
  // below gives 13 and the third wins.
  EXPECT_EQ(field.Touch(0, 0, false), TouchResult::Opened);
  EXPECT_EQ(field.Touch(2, 2, false), TouchResult::Opened);
  EXPECT_FALSE(field.IsFinished());
  EXPECT_EQ(field.Touch(3, 3, false), TouchResult::Won);
  EXPECT_TRUE(field.IsFinished());
  EXPECT_EQ(field.State(), MineGameState::Won);
  // Mines keep their covered look after a win.
  EXPECT_EQ(Picture(field), (Rows{"0000", "0011", "012#", "01#2"}));
}

TEST(MineFieldEnd, FlagsAloneNeverWin) {
  MineField field = CornerBoard();
  EXPECT_EQ(field.Touch(2, 3, true), TouchResult::FlagToggled);
  EXPECT_EQ(field.Touch(3, 2, true), TouchResult::FlagToggled);
  EXPECT_FALSE(field.IsFinished());
  EXPECT_EQ(field.State(), MineGameState::Playing);
  // With both mines flagged and 13 of 14 safe cells open, (3,3) is still covered: winning depends
  // on opened cells, not on flags.
  EXPECT_EQ(field.Touch(0, 0, false), TouchResult::Opened);
  EXPECT_EQ(field.Touch(2, 2, false), TouchResult::Opened);
  EXPECT_EQ(field.State(), MineGameState::Playing);
}

TEST(MineFieldEnd, AfterALossEveryMineShowsAndEveryTouchIsIgnored) {
  MineField field = MineField::FromRows({
      "*...",
      "....",
      "..*.",
      "...*",
  });
  ASSERT_EQ(field.Touch(0, 0, true), TouchResult::FlagToggled);  // a right flag
  ASSERT_EQ(field.Touch(0, 3, true), TouchResult::FlagToggled);  // a wrong flag
  // (1,1) is a 2, between the mines at (0,0) and (2,2), so it opens alone and leaves most cells
  // covered for the loss.
  ASSERT_EQ(field.Touch(1, 1, false), TouchResult::Opened);
  ASSERT_EQ(field.Touch(3, 3, false), TouchResult::Lost);
  // Mines show the mine picture with flags hidden; the wrong flag stays.
  EXPECT_EQ(Picture(field), (Rows{"*##F", "#2##", "##*#", "###*"}));
  const Rows before = Picture(field);
  // Tries covered, opened, flagged and mine cells in both modes, since each would take its own
  // path through Touch in a running game.
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(field.Touch(i, j, false), TouchResult::Ignored);
      EXPECT_EQ(field.Touch(i, j, true), TouchResult::Ignored);
    }
  }
  EXPECT_EQ(Picture(field), before);
  EXPECT_EQ(field.State(), MineGameState::Lost);
}

TEST(MineFieldEnd, AfterAWinEveryTouchIsIgnored) {
  MineField field = MineField::FromRows({"..*"});
  // (0,0) is a 0 and pulls in the 1 beside it, which makes both safe cells open after one touch.
  ASSERT_EQ(field.Touch(0, 0, false), TouchResult::Won);
  // This cell is the mine: touching it after the win must not turn the win into a loss.
  EXPECT_EQ(field.Touch(0, 2, false), TouchResult::Ignored);
  EXPECT_EQ(field.Touch(0, 2, true), TouchResult::Ignored);
  EXPECT_EQ(field.State(), MineGameState::Won);
}

TEST(MineFieldTouch, TouchesOffTheBoardAreErrors) {
  MineField field = CornerBoard();
  EXPECT_THROW(field.Touch(4, 0, false), std::out_of_range);
  EXPECT_THROW(field.Touch(0, -1, true), std::out_of_range);
  // Discover accepts a position off the board quietly, unlike Touch, which throws for one in
  // either mode.
  EXPECT_NO_THROW(field.Discover(-1, 0));
}

TEST(MineFieldChord, OpensAroundANumberWhoseFlagsAreAllPlacedAndLosesOnAWrongFlag) {
  struct Case {
    const char* what;
    std::vector<CellPos> flags;
    TouchResult result;
    std::vector<std::string> after;
  };
  // (1, 1) is a 2: its mines are (0, 0) and (2, 2).
  const std::vector<Case> cases{
      {"no flags", {}, TouchResult::Ignored, {"####", "#2##", "####", "####"}},
      {"one flag short", {{0, 0}}, TouchResult::Ignored, {"F###", "#2##", "####", "####"}},
      {"one flag too many", {{0, 0}, {2, 2}, {1, 0}}, TouchResult::Ignored, {"F###", "F2##", "##F#", "####"}},
      // The opened 0 at (0, 2) floods on as a touch would; (3, 2) and (3, 3) stay covered.
      {"the right flags", {{0, 0}, {2, 2}}, TouchResult::Opened, {"F100", "1211", "01F#", "01##"}},
      {"a wrong flag", {{0, 0}, {1, 2}}, TouchResult::Lost, {"*100", "12F1", "01*#", "01##"}},
  };
  // Each case gets a fresh board with (1,1) opened first, because a chord needs an opened number.
  // The number is compared with how many flags surround it, not with where they are. Two flags
  // match the 2 in both last cases, but with (1,2) flagged wrongly the mine at (2,2) is opened
  // like any unflagged neighbour.
  for (const Case& c : cases) {
    MineField field = MineField::FromRows({"*...", "....", "..*.", "...."});
    ASSERT_EQ(field.Touch(1, 1, false), TouchResult::Opened);
    for (const CellPos& flag : c.flags) field.Touch(flag.row, flag.col, true);
    EXPECT_EQ(field.Chord(1, 1), c.result) << c.what;
    EXPECT_EQ(Picture(field), c.after) << c.what;
  }
}

TEST(MineFieldChord, WinsWhenItOpensTheLastSafeCellsAndIgnoresWhatIsNotAnOpenedNumber) {
  MineField field = MineField::FromRows({"*..", "...", "..."});
  EXPECT_EQ(field.Chord(1, 1), TouchResult::Ignored) << "a covered cell";
  field.Touch(1, 1, false);
  field.Touch(0, 0, true);
  EXPECT_EQ(field.Chord(0, 0), TouchResult::Ignored) << "a flagged cell";
  // One flag matches the 1 at (1,1), so its seven other neighbours open and all eight safe cells
  // are done.
  EXPECT_EQ(field.Chord(1, 1), TouchResult::Won);
  EXPECT_EQ(field.State(), MineGameState::Won);
  EXPECT_EQ(field.Chord(1, 1), TouchResult::Ignored) << "after the end";

  MineField empty = MineField::FromRows({"*...", "....", "...."});
  empty.Touch(2, 3, false);  // a 0: the fill opens everything but the corner next to the mine
  EXPECT_EQ(empty.Chord(2, 3), TouchResult::Ignored) << "a 0 has nothing to chord";
  empty.Touch(0, 0, true);
  empty.Touch(1, 1, false);
  EXPECT_EQ(empty.Chord(1, 1), TouchResult::Ignored) << "nothing left to open around it";
  // The rows end at 2, so row 3 is off the board and a chord there throws as a touch does.
  EXPECT_THROW(empty.Chord(3, 0), std::out_of_range);
}

}  // namespace
}  // namespace minesweeper
