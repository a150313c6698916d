// The Sudoku scene played through its screens as a player plays it: whole puzzles through the
// number buttons, the mistake limit, the settings, the timer, the keyboard, and a puzzle in
// progress that survives quitting the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Packages/Ads/MobileAds.h"
#include "Packages/SudokuPuzzle/SaveService.h"
#include "Shared/SaveFailureNotice.h"
#include "Sudoku/Ad/SudokuAdMobBanner.h"
#include "Sudoku/Scenes/SudokuScenes.h"
#include "Sudoku/Screens/BoardView.h"
#include "Sudoku/Screens/SudokuScene.h"
#include "Sudoku/Sound/SudokuSoundManager.h"
#include "tests/Support/TempFolder.h"

namespace sudoku {
namespace {

using sudokupuzzle::CellCount;

// Cells are numbered 0 to 80 row by row, so the quotient by 9 is the row and the remainder the
// column: cell 40 gives "Cell_4_4". The names must match the board's objects, since clicks and
// look-ups find cells by them.
std::string CellName(int cell) {
  return "Cell_" + std::to_string(cell / 9) + "_" + std::to_string(cell % 9);
}

// Gives a test a running Sudoku scene on a data folder of its own. Input goes through the driver,
// as clicks and keys by object name; results are read from the screen texts, the live scene
// objects, the dump or the save file. The folder outlives a restart of the runtime, which is how
// the tests about saving compare one run with the next.
struct SudokuSceneTests : ::testing::Test {
  void SetUp() override { Start(); }

  void Start() {
    runtime = std::make_unique<engine::Runtime>();
    // The folder has to be set before the scene loads, so that the game reads and writes its save
    // inside the test's folder from the start.
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterSudokuScenes(*runtime);
    driver = std::make_unique<engine::SceneDriver>(*runtime);
    runtime->LoadScene(MainScenePath);
    driver->StepFrames(2);
  }

  /// Quits as the game does (the quit hooks save) and starts it again on the same data folder.
  void QuitAndStartAgain() {
    // Quitting comes first, while the scene still exists to be saved. The driver then goes before
    // the runtime it refers to, and the old runtime is gone before Start constructs the next one,
    // so the two never overlap.
    runtime->BeginQuit();
    driver.reset();
    runtime.reset();
    Start();
  }

  // Looks the scene up anew at each call, so the helpers built on it stay right after a restart. A
  // reference kept from before a restart does not.
  SudokuScene& Scene() { return *runtime->FindObjectOfType<SudokuScene>(); }
  ads::AdsSettings& Ads() { return ads::MobileAds::Current().Settings(); }
  int InterstitialsShown() { return ads::MobileAds::Current().Stats().interstitialsShown; }
  /// Closes the advertisement on screen as a player does, once its close button shows.
  void CloseAdvertisement() {
    // Waits just until the close button shows. For a rewarded video that is an early close, which
    // earns nothing; WatchVideo waits out the full length instead.
    driver->StepSeconds(Ads().closeButtonSeconds);
    driver->Click("AdCloseButton");
    driver->StepFrames(2);
  }
  /// Watches the rewarded video to its end and closes it.
  void WatchVideo() {
    driver->StepSeconds(Ads().videoSeconds);
    driver->Click("AdCloseButton");
    driver->StepFrames(2);
  }
  // Needs a puzzle on the board, since the pointer is followed unchecked. The helpers for empty
  // cells and solutions rest on the same condition.
  const sudokupuzzle::PuzzleData& Puzzle() { return *Scene().Board().Puzzle(); }
  // Returns a snapshot in ascending order, where 0 stands for an empty cell. A loop may fill cells
  // while walking the list, and a new call after a placement gives the next cell still empty.
  std::vector<int> EmptyCells() {
    std::vector<int> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
      if (Puzzle().NumberAt(cell) == 0) cells.push_back(cell);
    }
    return cells;
  }
  int Solution(int cell) { return Puzzle().solution[cell]; }
  // Gives a digit from 1 to 9 that differs from the solution while `which` is 0 to 7. For a
  // solution of 4 the values 0, 1 and 2 give 5, 6 and 7; for 9, the value 0 wraps round to 1. A
  // `which` of 8 would come back to the solution itself.
  int Wrong(int cell, int which = 0) { return (Solution(cell) + which) % 9 + 1; }
  // The cell is selected first because the number buttons act on the selected cell. Notes mode
  // must be off, or the click writes a note instead of a number.
  void Place(int cell, int number) {
    driver->Click(CellName(cell));
    driver->Click("Number_" + std::to_string(number));
  }
  std::string TextOf(const std::string& path) { return driver->Find(path).GetComponent<engine::Text>()->GetText(); }
  const CellLook& LookOf(int cell) { return driver->Find(CellName(cell)).GetComponent<CellView>()->Look(); }
  void Toggle(const std::string& name) { driver->Click(name); }
  bool IsOn(const std::string& name) { return driver->Find(name).GetComponent<engine::Toggle>()->IsOn(); }

  /// The "state" the dump gives the object at `path`.
  nlohmann::json DumpedState(const std::string& path) {
    // Both an object without a "state" and a path that is not in the dump come back as null, so a
    // comparison with an expected state fails in either case.
    const nlohmann::json dump = nlohmann::json::parse(driver->Dump());
    for (const auto& object : dump["objects"]) {
      if (object["path"] == path) return object.value("state", nlohmann::json());
    }
    return nullptr;
  }

  /// The records of the Sudoku save file, by id.
  nlohmann::json SavedRecord(const std::string& id) {
    // Reads the file on disk, one JSON object to a line, so it shows what was really written and
    // not what the game holds in memory. An id that is not there gives null.
    std::ifstream in(folder / sudokupuzzle::SaveService::FileName);
    std::string line;
    while (std::getline(in, line)) {
      auto entry = nlohmann::json::parse(line);
      if (entry["id"] == id) return entry["data"];
    }
    return nullptr;
  }

  // Members are destroyed in reverse order, so the driver goes first, then the runtime, and the
  // folder last. Keep this order: the driver refers to the runtime, and the runtime works on the
  // folder.
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;
};

TEST_F(SudokuSceneTests, APuzzleSolvedThroughTheNumberButtonsEndsWithTheCompletePopupAndTheStatisticsSaved) {
  EXPECT_TRUE(driver->Exists("ReturnSchoolButton"));
  EXPECT_FALSE(driver->Exists("ContinueButton")) << "nothing in progress yet";
  EXPECT_EQ(TextOf("Canvas/MainScreen/GroupList/Group_Easy/Stats"), "Not solved yet");
  driver->Click("Group_Easy");
  EXPECT_EQ(TextOf("Canvas/GameScreen/DifficultyText"), "Easy");
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 0/5");
  // Two seconds pass before the first number, which gives the best time checked below a known
  // lower bound.
  driver->StepSeconds(2);
  // The list is built once, before the first placement, so filling cells does not disturb the
  // loop.
  for (int cell : EmptyCells()) Place(cell, Solution(cell));

  ASSERT_TRUE(driver->Exists("PuzzleCompletePopup"));
  EXPECT_EQ(TextOf("PopupCanvas/PuzzleCompletePopup/Panel/GroupText"), "Easy");
  EXPECT_TRUE(driver->Exists("NewBestBadge")) << "the first completion is a best time";
  EXPECT_FALSE(driver->Exists("Number_1")) << "every number is on the board";
  EXPECT_EQ(Scene().Currencies().GetAmount("hints"), 5) << "3 at the start, 2 for the puzzle";

  const nlohmann::json record = SavedRecord("game_manager");
  EXPECT_FALSE(record.contains("activePuzzle"));
  const nlohmann::json easy = record["savedPuzzleGroups"][0];
  EXPECT_EQ(easy["id"], "easy");
  EXPECT_EQ(easy["data"]["puzzlesCompleted"], 1);
  EXPECT_GT(easy["data"]["minTime"].get<double>(), 2.0);
  // After a single completion the best time and the total are the same measurement, so they must
  // be equal exactly.
  EXPECT_EQ(easy["data"]["minTime"], easy["data"]["totalTime"]);
  EXPECT_EQ(SavedRecord("currency_manager")["amounts"]["hints"], 5);

  // An interstitial is ready: it shows first, and the main screen comes only once it closed.
  driver->Click("NoButton");
  EXPECT_EQ(InterstitialsShown(), 1);
  EXPECT_TRUE(Scene().Popups().IsShowing("puzzle_complete"));
  EXPECT_FALSE(driver->Exists("Group_Easy"));
  CloseAdvertisement();
  EXPECT_TRUE(driver->Exists("Group_Easy"));
  // A search from the end limited to position 0 is a test for a prefix. The rest of the text is
  // left open, and is printed if the check fails.
  EXPECT_EQ(TextOf("Canvas/MainScreen/GroupList/Group_Easy/Stats").rfind("Solved 1", 0), 0u)
      << TextOf("Canvas/MainScreen/GroupList/Group_Easy/Stats");
}

TEST_F(SudokuSceneTests, APuzzleInProgressSurvivesQuittingWithItsTimeNotesAndMistakes) {
  driver->Click("Group_Medium");
  // Taken before anything is placed, so that `empty[0]` stays the cell with the notes throughout
  // the test.
  const std::vector<int> empty = EmptyCells();
  driver->Click(CellName(empty[0]));
  driver->Click("NotesButton");
  EXPECT_EQ(TextOf("Canvas/GameScreen/NotesButton/NotesState/Text"), "ON");
  driver->Click("Number_3");
  driver->Click("Number_7");
  // Notes mode goes off again, or the wrong number below would be written as a note and no mistake
  // would count.
  driver->Click("NotesButton");
  // The mistake away from the notes, which a placed number clears from its row, column and box.
  const int far = *std::find_if(empty.begin(), empty.end(),
                                [&](int cell) { return cell != empty[0] && !sudokupuzzle::ArePeers(cell, empty[0]); });
  Place(far, Wrong(far));
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 1/4");
  driver->StepSeconds(5);
  // The time and the placed numbers are copied out here because the restart destroys the puzzle
  // they come from.
  const double played = Puzzle().elapsedTime;
  const auto placed = Puzzle().placedNumbers;

  QuitAndStartAgain();
  ASSERT_TRUE(driver->Exists("ContinueButton"));
  EXPECT_EQ(TextOf("Canvas/MainScreen/ContinuePanel/DifficultyText"), "Difficulty: Medium");
  EXPECT_EQ(TextOf("Canvas/MainScreen/ContinuePanel/TimeText"), "Time: 00:05");
  driver->Click("ContinueButton");
  EXPECT_EQ(InterstitialsShown(), 1) << "continuing goes through a ready interstitial";
  EXPECT_FALSE(driver->Exists("Canvas/GameScreen"));
  CloseAdvertisement();
  ASSERT_TRUE(driver->Exists("Canvas/GameScreen"));
  // The clock stood still while the advertisement showed; it runs again now.
  EXPECT_GE(Puzzle().elapsedTime, played - 1e-6);
  // The upper bound allows two frames of a thirtieth of a second, the two that CloseAdvertisement
  // steps after its click, plus a little rounding. Time counted during the advertisement itself
  // would go well past it.
  EXPECT_LE(Puzzle().elapsedTime, played + 2.0 / 30 + 1e-4);
  EXPECT_EQ(Puzzle().placedNumbers, placed);
  // The notes are a bit mask in which bit n stands for the digit n, so 3 and 7 give 8 + 128 = 136.
  EXPECT_EQ(LookOf(empty[0]).notes, (1 << 3) | (1 << 7));
  EXPECT_TRUE(LookOf(far).wrong);
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 1/4");
  EXPECT_EQ(TextOf("Canvas/GameScreen/TimeText"), "00:05");

  // What a program playing from outside sees of it.
  const nlohmann::json game = DumpedState("GameManager");
  EXPECT_EQ(game["groupId"], "medium");
  EXPECT_NEAR(game["elapsedTime"].get<double>(), Puzzle().elapsedTime, 1e-3);
  EXPECT_EQ(game["misses"], 1);
  EXPECT_EQ(game["maxMisses"], 4);
  EXPECT_EQ(game["hints"], 3);
  EXPECT_EQ(game["paused"], false);
  const int notesCell = empty[0];
  const std::string notesPath = "Canvas/GameScreen/Board/" + CellName(notesCell);
  // The dump lists the noted digits themselves, not the mask that the cell's look uses. An empty
  // cell has the number 0, and notes do not change that.
  EXPECT_EQ(DumpedState(notesPath), (nlohmann::json{{"row", notesCell / 9},
                                                    {"column", notesCell % 9},
                                                    {"number", 0},
                                                    {"given", false},
                                                    {"wrong", false},
                                                    {"notes", {3, 7}}}));
  const nlohmann::json wrong = DumpedState("Canvas/GameScreen/Board/" + CellName(far));
  EXPECT_EQ(wrong["number"], Wrong(far));
  EXPECT_EQ(wrong["wrong"], true);
}

TEST_F(SudokuSceneTests, OnEasyTheSixthMistakeOpensTheMistakesPopupAndEndingGoesBack) {
  driver->Click("Group_Easy");
  const int cell = EmptyCells()[0];
  // Alternates between two wrong digits, so that a click never repeats the digit already in the
  // cell: with a solution of 4 the cell gets 5, 6, 5, 6, 5. All five count although they fall in
  // one cell, so while playing it is placements that are counted. Reaching the limit does not open
  // the popup yet.
  for (int mistake = 0; mistake < 5; ++mistake) Place(cell, Wrong(cell, mistake % 2));
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 5/5");
  EXPECT_FALSE(driver->Exists("MissPopup"));
  // The third wrong digit is the sixth mistake and goes past the limit. The counter still reads
  // 5/5 afterwards, not 6/5.
  Place(cell, Wrong(cell, 2));
  ASSERT_TRUE(driver->Exists("MissPopup"));
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 5/5");
  EXPECT_EQ(TextOf("PopupCanvas/MissPopup/Panel/Caption"), "Too many mistakes");
  EXPECT_THROW(driver->Click("Number_1"), engine::AutomationError) << "the popup covers the board";
  driver->Key("escape");
  EXPECT_TRUE(driver->Exists("MissPopup")) << "only its buttons close it";

  driver->Click("NoButton");
  EXPECT_TRUE(driver->Exists("Group_Easy"));
  // Ending at the mistake limit drops the puzzle, so there is nothing to continue, and the count
  // is back at 0.
  EXPECT_FALSE(driver->Exists("ContinueButton"));
  EXPECT_EQ(Scene().Misses().MissCount(), 0);
}

TEST_F(SudokuSceneTests, MarkingMistakesOffHidesTheCounterAndTurningItOnRecountsAgainstTheLimit) {
  driver->Click("Group_Easy");
  driver->Click("PauseButton");
  EXPECT_TRUE(IsOn("MistakesToggle"));
  Toggle("MistakesToggle");
  driver->Click("OkButton");
  EXPECT_FALSE(driver->Exists("MissCountView"));
  const std::vector<int> empty = EmptyCells();
  // Seven different cells are needed here: switching the marking on again counts the wrong cells
  // on the board, and seven tries in one cell would leave just one.
  for (int i = 0; i < 7; ++i) Place(empty[i], Wrong(empty[i]));
  EXPECT_FALSE(driver->Exists("MissPopup"));
  EXPECT_FALSE(LookOf(empty[0]).wrong) << "wrong numbers are not marked";
  EXPECT_EQ(Scene().Misses().MissCount(), 0);

  driver->Click("PauseButton");
  Toggle("MistakesToggle");
  // The recount happens with the switch itself, while the settings are still open. It finds 7
  // against a limit of 5, opens the popup, and the counter shows the limit.
  EXPECT_TRUE(driver->Exists("MissPopup")) << "seven wrong cells are past the limit of five";
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 5/5");
  EXPECT_TRUE(LookOf(empty[0]).wrong);
}

TEST_F(SudokuSceneTests, TheTimerRunsOnlyWhileThePuzzleIsOnScreenAndNotPaused) {
  driver->Click("Group_Hard");
  driver->StepSeconds(3);
  EXPECT_EQ(TextOf("Canvas/GameScreen/TimeText"), "00:03");
  driver->Click("PauseButton");
  // Read after the pause click, so the time that passed up to the pause is already in it. From
  // here on the value must not move at all.
  const double paused = Puzzle().elapsedTime;
  driver->StepSeconds(4);
  EXPECT_DOUBLE_EQ(Puzzle().elapsedTime, paused);
  EXPECT_EQ(TextOf("PopupCanvas/SettingsPopup/Panel/OkButton/Text"), "Resume");
  driver->Click("OkButton");
  driver->Click("BackButton");
  // The second way to stop the clock: the puzzle is still in progress but off the screen, and
  // another popup lies over the main screen.
  const double left = Puzzle().elapsedTime;
  driver->Click("SettingsButton");  // the settings over the main screen
  driver->StepSeconds(4);
  EXPECT_DOUBLE_EQ(Puzzle().elapsedTime, left);
  EXPECT_EQ(TextOf("Canvas/MainScreen/ContinuePanel/TimeText"), "Time: 00:03");
}

TEST_F(SudokuSceneTests, TheKeyboardPlaysTheWholeGameScreen) {
  driver->Click("Group_Easy");
  driver->Key("right");  // nothing selected: the centre first
  BoardView& board = *runtime->FindObjectOfType<BoardView>();
  (void)board;
  // The first arrow press just selects the centre and does not move on from it: 4 * 9 + 4 = 40.
  EXPECT_EQ(Scene().Board().SelectedCell(), 40);
  // To the first empty cell of the top row, from the centre.
  const int target = [&] {
    // In the top row the column is also the cell number, so the result can be compared with the
    // selected cell directly.
    for (int column = 0; column < 9; ++column) {
      if (Puzzle().NumberAt(column) == 0) return column;
    }
    return -1;
  }();
  ASSERT_GE(target, 0);
  // Four steps up lead from row 4 to row 0 and stay in column 4.
  for (int i = 0; i < 4; ++i) driver->Key("up");
  // Moving right wraps round at the edge, so one direction reaches any column. For column 1, (1 -
  // 4) % 9 is -3 in C++, and adding 9 makes it 6 presses: from 4 past 8 and round to 1. Without
  // the added 9 the count would be negative and the loop would not run.
  for (int i = 0; i < ((target - 4) % 9 + 9) % 9; ++i) driver->Key("right");
  EXPECT_EQ(Scene().Board().SelectedCell(), target);

  driver->Key("n");
  driver->Key("2");
  driver->Key("5");
  EXPECT_EQ(LookOf(target).notes, (1 << 2) | (1 << 5));
  driver->Key("n");
  driver->Key(std::to_string(Solution(target)));
  EXPECT_EQ(LookOf(target).number, Solution(target));
  driver->Key("backspace");
  EXPECT_EQ(LookOf(target).number, 0);
  // Control is held down around the key press and released before the next check, which needs a
  // plain z.
  engine::Input::SimulateKeyDown(engine::Key::LeftControl);
  driver->Key("z");
  engine::Input::SimulateKeyUp(engine::Key::LeftControl);
  EXPECT_EQ(LookOf(target).number, Solution(target)) << "ctrl+z undoes the erase";
  driver->Key("z");
  EXPECT_EQ(LookOf(target).number, Solution(target)) << "z alone does nothing";

  driver->Key("down");
  const int below = target + 9;
  driver->Key("h");
  // The cell below may be a given or an empty one that the hint fills. It shows its solution in
  // both cases, which is why the next check accepts either mark.
  EXPECT_EQ(LookOf(below).number, Solution(below));
  EXPECT_TRUE(LookOf(below).given || LookOf(below).hint);

  driver->Key("p");
  EXPECT_TRUE(driver->Exists("SettingsPopup"));
  EXPECT_TRUE(Scene().Game().IsPaused());
  driver->Key("p");
  EXPECT_FALSE(driver->Exists("SettingsPopup"));
  EXPECT_FALSE(Scene().Game().IsPaused());
  driver->Key("escape");
  EXPECT_TRUE(driver->Exists("ContinueButton"));
}

TEST_F(SudokuSceneTests, TheSameNumberHighlightIsOffUntilTheSettingsTurnItOn) {
  driver->Click("Group_Easy");
  int given = -1;
  int twin = -1;
  // Takes the first given cell, then looks for another given with the same digit that shares no
  // row, column or box with it. The twin must lie outside the peer shading, so that its shade can
  // come from the same-number highlight alone.
  for (int cell = 0; cell < CellCount && twin < 0; ++cell) {
    if (!Puzzle().IsGiven(cell)) continue;
    if (given < 0) {
      given = cell;
    } else if (Puzzle().NumberAt(cell) == Puzzle().NumberAt(given) && !sudokupuzzle::ArePeers(cell, given)) {
      twin = cell;
    }
  }
  ASSERT_GE(twin, 0);
  driver->Click(CellName(given));
  EXPECT_EQ(LookOf(given).shade, CellShade::Selected);
  EXPECT_EQ(LookOf(twin).shade, CellShade::None);
  // Picks the cell four columns on in the same row, wrapping round: from cell 16, row 1 and column
  // 7, it is 9 + 11 % 9 = 11. Four columns on, wrapped or not, is always another box, so the shade
  // can come only from the row.
  const int peer = given / 9 * 9 + (given % 9 + 4) % 9;
  EXPECT_EQ(LookOf(peer).shade, CellShade::Peer) << "its row is shaded";

  driver->Click("PauseButton");
  EXPECT_FALSE(IsOn("HighlightToggle"));
  Toggle("HighlightToggle");
  driver->Click("OkButton");
  EXPECT_EQ(LookOf(twin).shade, CellShade::SameNumber);
}

TEST_F(SudokuSceneTests, TheSoundSwitchesMuteWhatTheyCoverAndSurviveARestart) {
  // This reference belongs to the present runtime. After the restart the manager has to be looked
  // up again.
  auto& sound = *runtime->FindObjectOfType<SudokuSoundManager>();
  EXPECT_TRUE(sound.IsPlaying("music")) << "the music starts with the scene";
  driver->Click("Group_Easy");
  EXPECT_TRUE(sound.IsPlaying("button")) << "buttons tap";
  const int cell = EmptyCells()[0];
  Place(cell, Solution(cell));
  EXPECT_TRUE(sound.IsPlaying("number-placed"));

  driver->Click("PauseButton");
  Toggle("MusicToggle");
  Toggle("SoundsToggle");
  EXPECT_FALSE(sound.IsPlaying("music"));
  EXPECT_FALSE(sound.IsPlaying("number-placed")) << "switching effects off stops the ones playing";
  driver->Click("OkButton");
  // The first empty cell was filled above, so this is the next one. Both calls run before the
  // placement and name the same cell.
  Place(EmptyCells()[0], Solution(EmptyCells()[0]));
  // Counts every sound at once, so the button taps must be silent too, not just the music and the
  // placed number.
  EXPECT_EQ(sound.PlayingCount(), 0u);

  QuitAndStartAgain();
  auto& again = *runtime->FindObjectOfType<SudokuSoundManager>();
  EXPECT_FALSE(again.IsMusicOn());
  EXPECT_FALSE(again.IsSoundEffectsOn());
  EXPECT_FALSE(again.IsPlaying("music"));
  driver->Click("SettingsButton");
  EXPECT_FALSE(IsOn("MusicToggle"));
  Toggle("MusicToggle");
  EXPECT_TRUE(again.IsPlaying("music")) << "the start-of-scene music comes back";
}

TEST_F(SudokuSceneTests, TheTownsGateLeadsHereAndTheReturnButtonLeadsBack) {
  // The fixture registers the Sudoku scenes alone; the town's scenes must be added before its path
  // can be loaded.
  larkmoor::RegisterLarkmoor(*runtime);
  runtime->LoadScene(larkmoor::InGameScenePath);
  driver->StepFrames(3);
  // What the town's Sudoku gate does when the player answers yes.
  larkmoor::GameData::Instance()->SetGameState(larkmoor::GameSceneState::MiniGame);
  runtime->LoadScene(MainScenePath);
  driver->StepFrames(2);
  driver->ExpectScene(MainScenePath);
  driver->Click("ReturnSchoolButton");
  // The way back may take several frames, so the loop steps until the town is the active scene,
  // for at most 300 frames. If it has not arrived by then, the check below reports it.
  for (int i = 0; i < 300 && runtime->ActiveScene().Path() != larkmoor::InGameScenePath; ++i) driver->StepFrames(1);
  driver->ExpectScene(larkmoor::InGameScenePath);
  EXPECT_EQ(larkmoor::GameData::Instance()->GameState(), larkmoor::GameSceneState::School);
}

TEST_F(SudokuSceneTests, AVideoWatchedToTheEndTakesOneMistakeBackAndTheLimitHoldsAfter) {
  driver->Click("Group_Easy");
  const int cell = EmptyCells()[0];
  // Cycles through three wrong digits, with a solution of 4 as 5, 6, 7, 5, 6, 7, so neighbouring
  // clicks differ. The sixth opens the popup with the count held at 5, and the video then brings
  // it to 4.
  for (int mistake = 0; mistake < 6; ++mistake) Place(cell, Wrong(cell, mistake % 3));
  ASSERT_TRUE(driver->Exists("MissPopup"));
  driver->Click("WatchVideoButton");
  EXPECT_FALSE(driver->Exists("MissPopup"));
  WatchVideo();
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 4/5");
  // One mistake was taken back, so exactly one more fits before the limit is reached, and the one
  // after it opens the popup again.
  Place(cell, Wrong(cell, 0));
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 5/5");
  EXPECT_FALSE(driver->Exists("MissPopup"));
  Place(cell, Wrong(cell, 1));
  ASSERT_TRUE(driver->Exists("MissPopup"));
  EXPECT_TRUE(driver->Exists("WatchVideoButton")) << "the next video was asked for when the last one closed";

  // Closed early: no reward, and the player goes on at the limit.
  driver->Click("WatchVideoButton");
  CloseAdvertisement();
  EXPECT_EQ(TextOf("MissCountView"), "Mistakes: 5/5");
  EXPECT_EQ(Scene().Misses().MissCount(), 5);
}

TEST_F(SudokuSceneTests, OutOfHintsAVideoGivesThreeAndNotWhenTheyWouldPassFive) {
  driver->Click("Group_Medium");
  // Uses up the three hints of a new game. The empty cells are asked for again on each pass
  // because a hint fills the cell it is used on.
  for (int i = 0; i < 3; ++i) {
    driver->Click(CellName(EmptyCells()[0]));
    driver->Click("HintButton");
  }
  EXPECT_EQ(TextOf("Canvas/GameScreen/HintButton/HintCount/Text"), "0");
  driver->Click(CellName(EmptyCells()[0]));
  driver->Click("HintButton");
  ASSERT_TRUE(driver->Exists("NotEnoughCurrencyPopup"));
  EXPECT_EQ(TextOf("PopupCanvas/NotEnoughCurrencyPopup/Panel/Caption"), "Out of hints");
  driver->Click("WatchVideoButton");
  WatchVideo();
  EXPECT_FALSE(driver->Exists("NotEnoughCurrencyPopup"));
  EXPECT_EQ(TextOf("Canvas/GameScreen/HintButton/HintCount/Text"), "3");

  // A reward that would take the hints past five is refused whole.
  ASSERT_TRUE(Scene().Currencies().TrySpend("hints", 3));
  driver->Click("HintButton");  // the selected cell still needs one: out of hints again
  ASSERT_TRUE(driver->Exists("NotEnoughCurrencyPopup"));
  ASSERT_TRUE(Scene().Currencies().Give("hints", 3));  // meanwhile three came from elsewhere
  driver->Click("WatchVideoButton");
  WatchVideo();
  // The three given while the popup was open and the reward of three would make 6, past the five
  // allowed. Nothing is added, not even the two that would still fit.
  EXPECT_EQ(Scene().Currencies().GetAmount("hints"), 3);
}

TEST_F(SudokuSceneTests, TheBannerShowsOnTheMainScreenAndTheFourthStartTriesAnInterstitial) {
  driver->StepFrames(2);
  auto& banner = *runtime->FindObjectOfType<SudokuAdMobBanner>();
  EXPECT_TRUE(banner.IsShown());
  for (int start = 1; start <= 3; ++start) {
    // The group's button starts a new puzzle even with one in progress, so each pass counts as a
    // start. The first three bring no interstitial.
    driver->Click("Group_Hard");
    EXPECT_FALSE(banner.IsShown()) << "the board has the whole screen";
    driver->Click("BackButton");
    EXPECT_TRUE(banner.IsShown());
  }
  EXPECT_EQ(InterstitialsShown(), 0);
  driver->Click("Group_Hard");
  EXPECT_EQ(InterstitialsShown(), 1);
  CloseAdvertisement();
  EXPECT_EQ(Scene().Game().NumLevelsTillAdd(), 0);
}

TEST_F(SudokuSceneTests, AProgressThatCannotBeSavedIsToldAndTheOldFileIsKept) {
  driver->Click("Group_Easy");
  driver->Click("BackButton");
  // Kept from the disk as the state that the failed save must leave as it was.
  const nlohmann::json before = SavedRecord("game_manager");
  ASSERT_TRUE(before.contains("activePuzzle"));
  // The file is written to a temporary one first: a folder in its place makes that fail.
  std::filesystem::create_directory(folder / (std::string(sudokupuzzle::SaveService::FileName) + ".tmp"));
  // Continuing brings a ready interstitial first, which has to be closed before the board can be
  // played.
  driver->Click("ContinueButton");
  CloseAdvertisement();
  const int cell = EmptyCells()[0];
  Place(cell, Solution(cell));
  // Leaving the board is what tries to save. The puzzle now holds one more number than the record
  // on disk, so equality below shows that none of it reached the file.
  driver->Click("BackButton");
  EXPECT_TRUE(shared::SaveFailureNotice::Instance()->IsShowing());
  EXPECT_EQ(SavedRecord("game_manager"), before);
}

}  // namespace
}  // namespace sudoku
