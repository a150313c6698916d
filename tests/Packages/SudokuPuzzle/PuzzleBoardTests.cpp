#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

// Classic puzzle: cell 2 (row 0) is empty and its solution is 4; cell 3 is empty with 6;
// cell 11 (row 1, box 0) is empty; cell 0 is the given 5.
constexpr int Cell2 = 2;
constexpr int Cell3 = 3;
constexpr int Cell11 = 11;
constexpr int GivenCell = 0;

class PuzzleBoardTests : public ::testing::Test {
 protected:
  void SetUp() override {
    puzzle = std::make_shared<PuzzleData>("easy", testing::Classic());
    board.Initialize();
    board.Setup(puzzle);
    board.OnNumberPlaced.Add([this](int cell, int number, bool correct) { placed.push_back({cell, number, correct}); });
    board.OnPuzzleSolved.Add([this] { ++solvedCount; });
  }

  void FillAllButOne(int skip) {
    for (int cell = 0; cell < CellCount; ++cell) {
      if (cell != skip && !puzzle->IsGiven(cell)) board.PlaceNumber(cell, puzzle->solution[cell]);
    }
  }

  struct Placed {
    int cell, number;
    bool correct;
  };
  std::shared_ptr<PuzzleData> puzzle;
  PuzzleBoard board;
  std::vector<Placed> placed;
  int solvedCount = 0;
};

TEST_F(PuzzleBoardTests, UndoRestoresNotesRemovedByAPlacement) {
  board.ToggleNote(Cell3, 4);   // row peer of cell 2
  board.ToggleNote(Cell11, 4);  // box peer of cell 2
  board.ToggleNote(Cell11, 7);
  board.ToggleNote(Cell2, 1);  // the cell's own note
  board.PlaceNumber(Cell2, 4);
  EXPECT_EQ(puzzle->notes[Cell3], 0);
  EXPECT_EQ(puzzle->notes[Cell11], 1 << 7);
  EXPECT_EQ(puzzle->notes[Cell2], 0);

  ASSERT_TRUE(board.Undo());
  EXPECT_EQ(puzzle->placedNumbers[Cell2], 0);
  EXPECT_EQ(puzzle->notes[Cell3], 1 << 4);
  EXPECT_EQ(puzzle->notes[Cell11], (1 << 4) | (1 << 7));
  EXPECT_EQ(puzzle->notes[Cell2], 1 << 1);

  // The four notes undo one by one, then there is nothing left.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(board.Undo());
  EXPECT_FALSE(board.Undo());
  for (int cell : {Cell2, Cell3, Cell11}) EXPECT_EQ(puzzle->notes[cell], 0);
}

TEST_F(PuzzleBoardTests, RemoveNumbersFromNotesSettingDecidesWhetherPeersLoseTheNote) {
  for (bool remove : {true, false}) {
    SetUp();
    board.SetSettings({.removeNumbersFromNotes = remove});
    board.ToggleNote(Cell3, 4);
    board.ToggleNote(Cell11, 4);
    board.ToggleNote(40, 4);  // not a peer of cell 2
    board.PlaceNumber(Cell2, 4);
    const NoteMask peerNote = remove ? 0 : 1 << 4;
    EXPECT_EQ(puzzle->notes[Cell3], peerNote) << remove;
    EXPECT_EQ(puzzle->notes[Cell11], peerNote) << remove;
    EXPECT_EQ(puzzle->notes[40], 1 << 4) << remove;
  }
}

TEST_F(PuzzleBoardTests, ShowIncorrectNumbersSettingMarksWrongNumbersOnly) {
  board.PlaceNumber(Cell2, 9);  // wrong: the solution is 4
  board.PlaceNumber(Cell3, 6);  // right
  EXPECT_EQ(board.GetIncorrectNumber(), 1);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FALSE(placed[0].correct);
  EXPECT_TRUE(placed[1].correct);

  board.SetSettings({.showIncorrectNumbers = true});
  EXPECT_TRUE(board.IsMarkedIncorrect(Cell2));
  EXPECT_FALSE(board.IsMarkedIncorrect(Cell3));
  board.SetSettings({.showIncorrectNumbers = false});
  EXPECT_FALSE(board.IsMarkedIncorrect(Cell2));
  // The count does not depend on the marks: switching the setting on again recounts from it.
  EXPECT_EQ(board.GetIncorrectNumber(), 1);
}

TEST_F(PuzzleBoardTests, HideAllPlacedNumbersSettingHidesACompletedNumbersButton) {
  std::vector<int> fives;
  for (int cell = 0; cell < CellCount; ++cell) {
    if (!puzzle->IsGiven(cell) && puzzle->solution[cell] == 5) fives.push_back(cell);
  }
  ASSERT_FALSE(fives.empty());
  for (std::size_t i = 0; i + 1 < fives.size(); ++i) board.PlaceNumber(fives[i], 5);
  // A 5 in a wrong place does not complete the number.
  board.PlaceNumber(Cell2, 5);
  EXPECT_EQ(board.CorrectCount(5), 8);
  EXPECT_TRUE(board.IsNumberButtonShown(5));
  board.PlaceNumber(fives.back(), 5);
  EXPECT_EQ(board.CorrectCount(5), 9);
  EXPECT_FALSE(board.IsNumberButtonShown(5));
  EXPECT_TRUE(board.IsNumberButtonShown(4));
  board.SetSettings({.hideAllPlacedNumbers = false});
  EXPECT_TRUE(board.IsNumberButtonShown(5));
}

TEST_F(PuzzleBoardTests, GivensHintsAndRepeatsDoNotChange) {
  EXPECT_FALSE(board.PlaceNumber(GivenCell, 1));
  EXPECT_FALSE(board.ToggleNote(GivenCell, 1));
  EXPECT_FALSE(board.Erase(GivenCell));
  EXPECT_FALSE(board.PlaceHint(GivenCell));
  EXPECT_TRUE(board.PlaceNumber(Cell2, 9));
  EXPECT_FALSE(board.PlaceNumber(Cell2, 9));  // the cell does not change
  EXPECT_FALSE(board.ToggleNote(Cell2, 1));   // notes only on empty cells
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_THROW(board.PlaceNumber(81, 1), std::out_of_range);
  EXPECT_THROW(board.PlaceNumber(Cell2, 0), std::out_of_range);
  PuzzleBoard empty;
  EXPECT_THROW(empty.PlaceNumber(Cell2, 1), engine::InvalidOperationError);
  EXPECT_FALSE(empty.NumberButtonPressed(1));
}

TEST_F(PuzzleBoardTests, HintIsPlacedOnlyWhenPaidAndIsNotUndone) {
  int hintsHeld = 1;
  board.SetHintSpender([&] {
    if (hintsHeld == 0) return false;
    --hintsHeld;
    return true;
  });
  std::vector<int> hinted;
  board.OnHintPlaced.Add([&](int cell) { hinted.push_back(cell); });

  board.PlaceNumber(Cell2, 9);
  board.SelectCell(Cell2);
  EXPECT_TRUE(board.HintButtonPressed());
  EXPECT_EQ(puzzle->NumberAt(Cell2), 4);
  EXPECT_TRUE(puzzle->IsHint(Cell2));
  EXPECT_FALSE(board.HintButtonPressed());  // an earlier hint: nothing is spent
  board.SelectCell(Cell3);
  EXPECT_FALSE(board.HintButtonPressed());  // nothing left to spend
  EXPECT_EQ(puzzle->placedNumbers[Cell3], 0);
  EXPECT_EQ(hinted, std::vector<int>{Cell2});

  // Undoing the wrong 9 leaves the paid hint in place.
  EXPECT_TRUE(board.Undo());
  EXPECT_EQ(puzzle->NumberAt(Cell2), 4);
  EXPECT_EQ(board.GetIncorrectNumber(), 0);
}

TEST_F(PuzzleBoardTests, SolvedIsReportedOnceAfterTheLastPlacementOrHint) {
  FillAllButOne(Cell2);
  EXPECT_EQ(solvedCount, 0);
  board.PlaceNumber(Cell2, 9);
  EXPECT_EQ(solvedCount, 0);
  board.PlaceHint(Cell2);
  EXPECT_EQ(solvedCount, 1);
  EXPECT_TRUE(board.IsSolved());
  // A solved board takes no more actions.
  EXPECT_FALSE(board.Undo());
  EXPECT_FALSE(board.Erase(Cell3));
  EXPECT_EQ(solvedCount, 1);
}

TEST_F(PuzzleBoardTests, AnUndoThatFillsTheGridReportsItSolved) {
  // A correct 4 in cell 2, erased; every other empty cell is then filled by a hint, which undo
  // keeps. Undoing the erase puts the 4 back and the grid is complete.
  board.PlaceNumber(Cell2, 4);
  board.Erase(Cell2);
  for (int cell = 0; cell < CellCount; ++cell) {
    if (cell != Cell2 && !puzzle->IsGiven(cell)) board.PlaceHint(cell);
  }
  EXPECT_EQ(solvedCount, 0);
  ASSERT_TRUE(board.Undo());
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(solvedCount, 1);
  EXPECT_FALSE(board.Undo()) << "a solved board takes no more actions";
  EXPECT_EQ(solvedCount, 1);
}

TEST_F(PuzzleBoardTests, AListenerMaySetUpAnotherPuzzleDuringAnAction) {
  auto next = std::make_shared<PuzzleData>("easy", testing::Classic());
  board.OnNumberPlaced.Add([&](int, int, bool) { board.Setup(next); });
  puzzle.reset();  // the board holds the only reference to the first puzzle now
  EXPECT_TRUE(board.PlaceNumber(Cell2, 4));
  EXPECT_EQ(board.Puzzle(), next);
  EXPECT_EQ(next->placedNumbers[Cell2], 0);
  EXPECT_EQ(solvedCount, 0);
}

TEST_F(PuzzleBoardTests, ControlsActOnTheSelectedCellInTheirMode) {
  std::vector<std::pair<int, bool>> notes;
  std::vector<int> erased;
  board.OnNoteChanged.Add([&](int, int number, bool added) { notes.push_back({number, added}); });
  board.OnCellErased.Add([&](int cell) { erased.push_back(cell); });
  EXPECT_FALSE(board.NumberButtonPressed(4));  // nothing selected
  board.SelectCell(Cell3);
  board.SetNotesMode(true);
  board.NumberButtonPressed(2);
  board.NumberButtonPressed(2);
  board.NumberButtonPressed(6);
  board.SetNotesMode(false);
  board.NumberButtonPressed(6);
  EXPECT_TRUE(board.EraseButtonPressed());
  EXPECT_FALSE(board.EraseButtonPressed());  // already empty
  EXPECT_EQ(notes, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}, {6, true}}));
  EXPECT_EQ(erased, std::vector<int>{Cell3});
  // Undo walks back: the erase, the placement (which had cleared the note 6), ...
  board.UndoButtonPressed();
  EXPECT_EQ(puzzle->placedNumbers[Cell3], 6);
  board.UndoButtonPressed();
  EXPECT_EQ(puzzle->placedNumbers[Cell3], 0);
  EXPECT_EQ(puzzle->notes[Cell3], 1 << 6);
}

TEST_F(PuzzleBoardTests, EachUndoReturnsExactlyToTheStateBeforeTheAction) {
  // Random play over the first rows, where notes and numbers of peers meet often.
  std::mt19937 random(12345);
  for (const bool removeFromNotes : {true, false}) {
    SetUp();
    board.SetSettings({.removeNumbersFromNotes = removeFromNotes});
    std::vector<PuzzleData> before;
    for (int step = 0; step < 600; ++step) {
      const int cell = static_cast<int>(random() % 27);
      const int number = static_cast<int>(random() % 9) + 1;
      PuzzleData snapshot = *puzzle;
      bool changed = false;
      switch (random() % 4) {
        case 0:
          changed = board.PlaceNumber(cell, number);
          break;
        case 1:
          changed = board.Erase(cell);
          break;
        default:
          changed = board.ToggleNote(cell, number);
          break;
      }
      if (changed) before.push_back(std::move(snapshot));
      if (board.IsSolved()) break;
    }
    ASSERT_GT(before.size(), 200u);
    while (!before.empty()) {
      ASSERT_TRUE(board.Undo());
      ASSERT_EQ(*puzzle, before.back()) << "undo " << before.size() << ", remove " << removeFromNotes;
      before.pop_back();
    }
    EXPECT_FALSE(board.Undo());
    EXPECT_EQ(*puzzle, PuzzleData("easy", testing::Classic()));
  }
}

}  // namespace
}  // namespace sudokupuzzle
