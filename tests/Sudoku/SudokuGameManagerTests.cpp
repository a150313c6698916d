/*
 * Plays the Sudoku game rules from start to completion without a real screen, advertisement or
 * sound. The fixture joins a SudokuGameManager to a real board, screens, popups, currencies and
 * mistake counter, and to fakes for the rest. Tests start a game, act on the board or close
 * popups, then read the effects in those shared parts. The parts report back to the manager: a
 * placed number can count a mistake or complete the puzzle, and hiding the complete popup decides
 * what is played next.
 */
#include <gtest/gtest.h>

#include <variant>

#include "Engine/Core/Debug.h"
#include "Sudoku/Game/SudokuGameManager.h"
#include "Sudoku/SudokuGameConstants.h"
#include "tests/Sudoku/SudokuTestParts.h"

namespace sudoku {
namespace {

using sudokupuzzle::CellCount;
using sudokupuzzle::PopupData;
using sudokupuzzle::PuzzleGroupData;

// The group holds one known puzzle, so every start in it plays the same grid and the tests can
// rely on its solution.
PuzzleGroupData Group(const std::string& id, const std::string& name) {
  PuzzleGroupData group(id, name, {});
  group.SetPuzzles({testing::Classic()});
  return group;
}

// Screens and popups are registered under their ids before the manager is built. The manager is
// created last, because it is handed the parts that the other members own, and it is declared
// after them so that it is destroyed first.
struct SudokuGameManagerTests : ::testing::Test {
  void SetUp() override {
    screens.AddScreen("main");
    screens.AddScreen("game");
    for (const char* id : {"puzzle_complete", "miss", "not_enough_hints", "settings"}) popups.AddPopup(id);
    currencies.SetPopupManager(&popups);
    // Counts each try, even when nothing is loaded, while interstitial.shown counts only the
    // successful ones. The difference shows whether an advertisement was attempted or really
    // shown.
    advertisements.SetInterstitialShower([this] {
      ++interstitialsTried;
      return interstitial.Show();
    });
    std::vector<PuzzleGroupData> groups;
    groups.push_back(Group("easy", "Easy"));
    groups.push_back(Group("hard", "Hard"));
    // The tests rely on the two settings: 2 hints are given for a completion, and 3 starts pass
    // before an interstitial is tried.
    game =
        std::make_unique<SudokuGameManager>(std::move(groups),
                                            SudokuGameParts{board, screens, currencies, advertisements, misses, &popups,
                                                            AdLink<ISudokuInterstitial>(&interstitial), &sound},
                                            SudokuGameSettings{2, 3});
  }

  /// Plays the active puzzle to its end, `seconds` into it.
  void Solve(double seconds) {
    // Set before any number is placed, because the last placement completes the puzzle and the
    // time is recorded then.
    board.Puzzle()->elapsedTime = seconds;
    // The last number ends the active puzzle inside the loop below, so the cells are read through
    // this handle rather than by asking the board again.
    const auto puzzle = board.Puzzle();
    for (int cell = 0; cell < CellCount; ++cell) {
      // Filled cells are skipped, so a wrong number placed earlier would stay and the puzzle would
      // not complete.
      if (puzzle->NumberAt(cell) == 0) board.PlaceNumber(cell, puzzle->solution[cell]);
    }
  }

  /// A number that is not the cell's solution.
  int WrongFor(int cell) const { return board.Puzzle()->solution[cell] % 9 + 1; }
  // Gives -1 for a full grid. The tests use the result as a cell index without checking it, so
  // they call this only while a cell is empty.
  int FirstEmpty() const {
    for (int cell = 0; cell < CellCount; ++cell) {
      if (board.Puzzle()->NumberAt(cell) == 0) return cell;
    }
    return -1;
  }

  int Hints() const { return currencies.GetAmount("hints"); }

  sudokupuzzle::PuzzleBoard board;
  sudokupuzzle::ScreenManager screens;
  sudokupuzzle::PopupManager popups;
  // The player starts with 3 hints, and a spend that cannot be paid opens the popup named here.
  sudokupuzzle::CurrencyManager currencies{{{"hints", 3, SudokuGameConstants::HintMaxCount, "not_enough_hints", 3}}};
  sudokupuzzle::AdvertisementManager advertisements;
  testing::FakeMissCountView view;
  MissManager misses{&view, &popups, "miss"};
  testing::FakeInterstitial interstitial;
  testing::FakeSound sound;
  int interstitialsTried = 0;
  std::unique_ptr<SudokuGameManager> game;
  engine::LogCapture log;
};

TEST_F(SudokuGameManagerTests, TheTimerRunsOnlyOnTheGameScreenAndNotWhilePaused) {
  game->Tick(1);  // nothing to time
  game->PlayNewGame("easy");
  game->Tick(2);
  EXPECT_DOUBLE_EQ(game->ActivePuzzleData()->elapsedTime, 2);
  EXPECT_EQ(game->ActivePuzzleTimeStr(), "00:02");

  game->SetPaused(true);
  game->Tick(5);
  game->SetPaused(false);
  screens.Back();  // the main screen, a popup over it too
  popups.Show("settings");
  game->Tick(5);
  popups.Hide("settings", true);
  game->Tick(5);
  EXPECT_DOUBLE_EQ(game->ActivePuzzleData()->elapsedTime, 2);
  game->ContinueActiveGame();
  // The 2 seconds counted before the pause and these 61 make 63, shown as 01:03. The three ticks
  // of 5 in between add nothing.
  game->Tick(61);
  EXPECT_EQ(game->ActivePuzzleTimeStr(), "01:03");
}

TEST_F(SudokuGameManagerTests, AnInterstitialIsTriedOnTheFourthStartAfterTheLastOneShown) {
  interstitial.loaded = true;
  // These starts raise the count to 3 without a try. The fourth finds it at 3, shows the
  // advertisement and sets it back to 0.
  for (int start = 1; start <= 3; ++start) game->PlayNewGame(0);
  EXPECT_EQ(interstitialsTried, 0);
  EXPECT_EQ(game->NumLevelsTillAdd(), 3);
  game->PlayNewGame(0);
  EXPECT_EQ(interstitial.shown, 1);
  EXPECT_EQ(game->NumLevelsTillAdd(), 0);

  // None ready on the fourth: the count goes on and the fifth tries again.
  for (int start = 1; start <= 4; ++start) game->PlayNewGame(0);
  // The successful try before and the failed one now. The fake unloads itself when shown, so
  // nothing was ready, and the count went on to 4 instead of returning to 0.
  EXPECT_EQ(interstitialsTried, 2);
  EXPECT_EQ(game->NumLevelsTillAdd(), 4);
  interstitial.loaded = true;
  game->PlayNewGame(1);
  EXPECT_EQ(interstitial.shown, 2);
  EXPECT_EQ(game->NumLevelsTillAdd(), 0);
}

TEST_F(SudokuGameManagerTests, CompletionRecordsTheGroupsStatisticsAndWhetherTheBestTimeWasBeaten) {
  struct Case {
    double seconds;
    double best;
    bool newBest;
  };
  // The first completion always sets the best time, 420 leaves it at 300, and 250 beats it. The
  // total grows to 300, 720 and 970.
  const Case plays[] = {{300, 300, true}, {420, 300, false}, {250, 250, true}};
  double total = 0;
  int completed = 0;
  for (const Case& play : plays) {
    game->PlayNewGame("easy");
    Solve(play.seconds);
    total += play.seconds;
    ++completed;
    EXPECT_EQ(game->ActivePuzzleData(), nullptr);
    const PuzzleGroupData& easy = *game->GetPuzzleGroup("easy");
    EXPECT_EQ(easy.PuzzlesCompleted(), completed);
    EXPECT_DOUBLE_EQ(easy.TotalTime(), total);
    EXPECT_DOUBLE_EQ(easy.MinTime(), play.best);
    ASSERT_TRUE(popups.IsShowing("puzzle_complete"));
    // The popup receives the group's name, the time played, the best time with this play already
    // included, and whether this play set it.
    const PopupData expected{std::string("Easy"), play.seconds, play.best, play.newBest};
    EXPECT_EQ(popups.Data("puzzle_complete"), expected) << play.seconds;
    // Hiding with true goes back to the main screen. With false a new game in the same group would
    // start by itself.
    popups.Hide("puzzle_complete", true);
  }
  EXPECT_EQ(game->GetPuzzleGroup("hard")->PuzzlesCompleted(), 0);
  EXPECT_EQ(sound.played.back(), "puzzle-complete");
}

TEST_F(SudokuGameManagerTests, CompletionGivesHintsOnlyWhileTheyStayWithinFive) {
  // The reward of 2 is given whole or not at all: 4 would become 6, over five, so it stays 4,
  // while 3 may become 5.
  for (const auto& [held, after] : {std::pair{4, 4}, std::pair{3, 5}, std::pair{0, 2}}) {
    // Spends whatever the previous round left, so that the next line sets the number held exactly.
    ASSERT_TRUE(currencies.TrySpend("hints", Hints()));
    ASSERT_TRUE(currencies.Give("hints", held));
    game->PlayNewGame("hard");
    Solve(100);
    EXPECT_EQ(Hints(), after) << held;
    popups.Hide("puzzle_complete", true);
  }
}

TEST_F(SudokuGameManagerTests, ClosingTheCompletePopupPlaysTheSameGroupOrGoesBack) {
  game->PlayNewGame("hard");
  Solve(100);
  popups.Hide("puzzle_complete", false);
  ASSERT_NE(game->ActivePuzzleData(), nullptr);
  EXPECT_EQ(game->ActivePuzzleData()->groupId, "hard");
  EXPECT_EQ(screens.CurrentScreenId(), "game");
  Solve(100);
  popups.Hide("puzzle_complete", true);
  EXPECT_EQ(game->ActivePuzzleData(), nullptr);
  EXPECT_EQ(screens.CurrentScreenId(), "main");
}

TEST_F(SudokuGameManagerTests, ContinuingShowsAReadyInterstitialAndPlaysOnlyAfterItCloses) {
  game->PlayNewGame("easy");
  screens.Back();
  interstitial.loaded = true;
  game->ContinueActiveGame();
  EXPECT_EQ(interstitial.shown, 1);
  EXPECT_EQ(screens.CurrentScreenId(), "main");
  game->ContinueActiveGame();  // a second press while the advertisement shows
  EXPECT_EQ(interstitial.shown, 1);
  interstitial.Close();
  EXPECT_EQ(screens.CurrentScreenId(), "game");
  // The listener is removed after the close, so closing a later advertisement does not continue
  // this game again.
  EXPECT_EQ(interstitial.OnAdClose().ListenerCount(), 0u);

  screens.Back();
  game->ContinueActiveGame();  // none ready: at once
  EXPECT_EQ(screens.CurrentScreenId(), "game");
}

TEST_F(SudokuGameManagerTests, WrongNumbersCountAsMistakesOnlyWhileTheyAreMarked) {
  game->PlayNewGame("easy");
  // Sets the limit from the active group's name, here "Easy" with 5, which the text 1/5 below
  // depends on.
  misses.UpdateMaxMissCount(game->ActivePuzzleDifficultyStr());
  const int cell = FirstEmpty();
  board.PlaceNumber(cell, WrongFor(cell));
  EXPECT_EQ(misses.MissCount(), 1);
  EXPECT_EQ(view.text, "1/5");
  board.PlaceNumber(cell, board.Puzzle()->solution[cell]);
  board.Erase(cell);
  // The first toggle writes the note and the second removes it, which gives the last two sounds in
  // the list below.
  board.ToggleNote(cell, 1);
  board.ToggleNote(cell, 1);
  EXPECT_EQ(sound.played,
            (std::vector<std::string>{"number-incorrect", "number-placed", "erased", "number-placed", "erased"}));

  game->SetGameSetting("mistakes", false);
  EXPECT_FALSE(board.Settings().showIncorrectNumbers);
  // Unmarked, a wrong number sounds like any other placement and leaves the count at 1, so nothing
  // tells the player about it.
  board.PlaceNumber(cell, WrongFor(cell));
  EXPECT_EQ(misses.MissCount(), 1);
  EXPECT_EQ(sound.played.back(), "number-placed");
  // Switched on again, the count is the board's wrong cells.
  game->SetGameSetting("mistakes", true);
  // The recount looks at the board as it stands: the first mistake was corrected and the unmarked
  // one remains, which makes 1. That is within the limit of 5, so the result is false.
  EXPECT_FALSE(game->UpdateMistakeCountWithCheckOverLimit());
  EXPECT_EQ(view.text, "1/5");
}

TEST_F(SudokuGameManagerTests, ANewPuzzleStartsWithoutMistakesAContinuedOneKeepsThem) {
  game->PlayNewGame("easy");
  misses.UpdateMaxMissCount("Easy");
  const int cell = FirstEmpty();
  board.PlaceNumber(cell, WrongFor(cell));
  screens.Back();
  game->ContinueActiveGame();
  EXPECT_EQ(misses.MissCount(), 1);
  game->PlayNewGame("hard");
  EXPECT_EQ(misses.MissCount(), 0);
}

TEST_F(SudokuGameManagerTests, HintsArePaidAndRunningOutOpensTheNotEnoughPopup) {
  game->PlayNewGame("easy");
  const int cell = FirstEmpty();
  board.SelectCell(cell);
  EXPECT_TRUE(board.HintButtonPressed());
  EXPECT_EQ(Hints(), 2);
  EXPECT_EQ(sound.played.back(), "hint-placed");
  // Spends the 2 hints that are left, so the next press cannot be paid.
  currencies.TrySpend("hints", 2);
  board.SelectCell(FirstEmpty());
  EXPECT_FALSE(board.HintButtonPressed());
  ASSERT_TRUE(popups.IsShowing("not_enough_hints"));
  EXPECT_EQ(popups.Data("not_enough_hints"), (PopupData{std::string("hints"), true}));
}

TEST_F(SudokuGameManagerTests, TheRecordKeepsThePuzzleInProgressTheStatisticsAndTheSettings) {
  game->PlayNewGame("hard");
  const int cell = FirstEmpty();
  board.ToggleNote(cell, 3);
  board.ToggleNote(cell, 7);
  board.Puzzle()->elapsedTime = 95.5;
  game->GetPuzzleGroup("easy")->SetPuzzlesCompleted(4);
  game->GetPuzzleGroup("easy")->SetMinTime(200);
  game->SetGameSetting("notes", false);
  game->SetGameSetting("highlight", true);
  nlohmann::json record = game->Save();
  // A saved group that the loading game does not have must not make the load fail.
  record["savedPuzzleGroups"].push_back({{"id", "retired"}, {"data", {{"puzzlesCompleted", 9}}}});

  std::vector<PuzzleGroupData> groups;
  groups.push_back(Group("easy", "Easy"));
  groups.push_back(Group("hard", "Hard"));
  sudokupuzzle::PuzzleBoard otherBoard;
  // Shares every part with the first manager except the board, so the settings found on otherBoard
  // can only have come from the record. The advertisement link and the sound are left out.
  SudokuGameManager loaded(std::move(groups),
                           SudokuGameParts{otherBoard, screens, currencies, advertisements, misses, &popups});
  loaded.LoadSave(record);
  ASSERT_NE(loaded.ActivePuzzleData(), nullptr);
  EXPECT_EQ(*loaded.ActivePuzzleData(), *game->ActivePuzzleData());
  EXPECT_EQ(loaded.ActivePuzzleDifficultyStr(), "Hard");
  // The fraction is dropped: 95.5 seconds are shown as 1 minute 35.
  EXPECT_EQ(loaded.ActivePuzzleTimeStr(), "01:35");
  EXPECT_EQ(loaded.GetPuzzleGroup("easy")->PuzzlesCompleted(), 4);
  EXPECT_DOUBLE_EQ(loaded.GetPuzzleGroup("easy")->MinTime(), 200);
  EXPECT_FALSE(loaded.RemoveNumbersFromNotes());
  EXPECT_FALSE(otherBoard.Settings().removeNumbersFromNotes);
  EXPECT_TRUE(loaded.HighlightSameNumbers());
  EXPECT_TRUE(loaded.ShowIncorrectNumbers());
  EXPECT_EQ(loaded.NumLevelsTillAdd(), 1);

  // A record of the wrong shape is refused whole (the save system keeps it aside).
  for (const char* key : {"activePuzzle", "showIncorrectNumbers", "NumLevelsTillAdd", "savedPuzzleGroups"}) {
    // Each round spoils a single key in a fresh copy, so the refusal is due to that key alone.
    nlohmann::json bad = record;
    bad[key] = "broken";
    EXPECT_THROW(loaded.LoadSave(bad), std::invalid_argument) << key;
  }
}

TEST_F(SudokuGameManagerTests, AGridSavedFullAndCorrectIsCompletedWhenContinued) {
  game->PlayNewGame("easy");
  auto puzzle = board.Puzzle();
  for (int cell = 0; cell < CellCount; ++cell) {
    // Writes straight into the puzzle instead of calling PlaceNumber, so the grid is full but no
    // completion has been noticed yet. Continuing the loaded game has to find it.
    if (!puzzle->IsGiven(cell)) puzzle->placedNumbers[cell] = puzzle->solution[cell];
  }
  nlohmann::json record = game->Save();
  game->LoadSave(record);
  game->ContinueActiveGame();
  EXPECT_EQ(game->ActivePuzzleData(), nullptr);
  EXPECT_TRUE(popups.IsShowing("puzzle_complete"));
  EXPECT_EQ(game->GetPuzzleGroup("easy")->PuzzlesCompleted(), 1);
}

TEST_F(SudokuGameManagerTests, BadGroupIndexesAndIdsAreLoggedAndNothingStarts) {
  // With two groups the valid indexes are 0 and 1, so 2 is the first one past the end. Each of the
  // three calls logs one error.
  game->PlayNewGame(2);
  game->PlayNewGame(-1);
  game->PlayNewGame("medium");
  EXPECT_EQ(game->ActivePuzzleData(), nullptr);
  EXPECT_EQ(screens.CurrentScreenId(), "main");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (2) is out of bounds for "
                           "the puzzleGroups of size 2 \"2\""));
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      "[GameManager] PlayNewGame(string groupId) : Could not find a PuzzleGroupData with the given id \"medium\""));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
}  // namespace sudoku
