// The Minesweeper scenes played as a player plays them: from the top screen through the level
// choice to a board, whole games won and lost by touching the cells by name, the timer around a
// pause, the best time, the end panels and their delays, restart and back to the top screen
// (with and without an advertisement), the sound switch across scenes, the extras of the top
// screen, and boards that stay readable on any screen.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "MineSweeper/MinePreferences.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/PlayTimer.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Screens/BoardCamera.h"
#include "MineSweeper/Screens/GameUI.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"
#include "MineSweeper/Tile.h"
#include "Packages/Ads/MobileAds.h"
#include "Shared/SaveFailureNotice.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/TempFolder.h"

namespace minesweeper {
namespace {

// Plays the game headless: a SceneDriver steps the frames and touches objects by name, while the
// checks read components, stored preferences and the driver's dump. The fixture builds a runtime
// over a temporary data folder and starts on the top screen, so stored values last across runtimes
// within one test. The cell helpers read the mine field itself to choose which tiles to touch, and
// the dump shows what an outside player would see. Boards depend on the random seed, which has to
// be set after the preceding scene is up and before the board is laid.
std::string TileName(int x, int y) {
  return "Tile_" + std::to_string(x) + "_" + std::to_string(y);
}

struct MineSweeperScenes : ::testing::Test {
  void SetUp() override { Start(); }

  // Calling this again inside a test acts as quitting and starting the game anew: every object is
  // rebuilt, but the data folder stays, so only what was stored comes back. Other screen sizes go
  // in through the options.
  void Start(engine::RuntimeOptions options = {}) {
    // The driver holds a reference to the runtime, so it goes first. The old runtime is then
    // destroyed before the new one is built; a plain assignment would build the new one while the
    // old one still lived.
    driver.reset();
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(options);
    // Set before the first scene loads, so that whatever the scenes read or store stays in the
    // temporary folder.
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterMineSweeperScenes(*runtime);
    driver = std::make_unique<engine::SceneDriver>(*runtime);
    runtime->LoadScene(TopScenePath);
    driver->StepFrames(2);
  }

  /// From the top screen through the level choice to a board laid from `seed`.
  void Play(int level, unsigned seed = 7) {
    driver->Click("NewGame");
    driver->StepFrames(1);
    // Seeding comes after the level screen has loaded, so numbers drawn by earlier scenes cannot
    // shift the mines. Tests that pass the same level and seed can then count on the same board.
    engine::Random::InitState(seed);
    driver->Click("LevelButton_" + std::to_string(level));
    driver->StepFrames(1);
    driver->ExpectScene(GameScenePath);
  }

  // Looked up on each call because the tests load scenes in between, and a kept reference would
  // belong to the old scene. The result is dereferenced unchecked, so a scene with a board must be
  // loaded.
  MinePuzzleBoard& Board() { return *runtime->FindObjectOfType<MinePuzzleBoard>(); }
  GameUI& Game() { return *runtime->FindObjectOfType<GameUI>(); }
  MineSweeperGameManager& Manager() { return *MineSweeperGameManager::Instance(); }
  ads::AdsSettings& Ads() { return ads::MobileAds::Current().Settings(); }
  int InterstitialsShown() { return ads::MobileAds::Current().Stats().interstitialsShown; }
  std::string TextOf(const std::string& path) { return driver->Find(path).GetComponent<engine::Text>()->GetText(); }

  bool Mine(int x, int y) { return Board().Field().Cell(x, y).isMine; }
  bool Opened(int x, int y) { return Board().Field().Cell(x, y).isVisited; }
  // Lists the cells column by column from x = 0, each column from y = 0, so front() is a fixed
  // choice for a given board. If (0, 0) is a mine and (0, 1) is not, the first safe cell is (0,
  // 1).
  std::vector<std::pair<int, int>> Cells(bool mines) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < Board().BoardWidth(); ++x) {
      for (int y = 0; y < Board().BoardHeight(); ++y) {
        if (Mine(x, y) == mines) cells.emplace_back(x, y);
      }
    }
    return cells;
  }
  /// Touches every safe cell still covered, by name, until the board is cleared.
  void OpenEverySafeCell() {
    for (const auto& [x, y] : Cells(false)) {
      // The list was made before the first touch, and one touch can open several cells, so each
      // cell is looked up again just before its turn.
      if (!Opened(x, y)) driver->Click(TileName(x, y));
    }
  }

  // Takes a fresh dump on each call, so the answer belongs to the present frame. A path that is
  // not found and an object without a state both give a null value, which compares unequal to any
  // expected state.
  nlohmann::json StateOf(const std::string& path) {
    const nlohmann::json dump = nlohmann::json::parse(driver->Dump());
    for (const auto& object : dump["objects"]) {
      if (object["path"] == path) return object.value("state", nlohmann::json());
    }
    return nullptr;
  }
  // Without a GameUI in the scene the null value cannot become a string, and the conversion
  // throws, so the test fails instead of comparing an empty state.
  std::string GameState() { return StateOf("GameUI")["state"]; }

  /// Closes the advertisement on screen as a player does, once its close button shows.
  void CloseAdvertisement() {
    // The wait is read from the advertisement's own settings, so it follows them if they change.
    // The two frames after the touch give the scene change that waited for the closing time to
    // happen.
    driver->StepSeconds(Ads().closeButtonSeconds);
    driver->Click("AdCloseButton");
    driver->StepFrames(2);
  }

  // Members are destroyed in reverse order: the driver, then the runtime it refers to, and last
  // the folder the runtime stores into. Keep this order when adding members.
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;
};

TEST_F(MineSweeperScenes, AWholeGameWonByTouchingTheCellsStoresTheFirstBestAndShowsTheClearPanelASecondLater) {
  EXPECT_TRUE(driver->Exists("ReturnSchoolButton"));
  EXPECT_FALSE(driver->Exists("HtpClose"));
  EXPECT_EQ(TextOf("VersionText"), "ver. 0.9.0");
  Play(3);
  ASSERT_EQ(Board().BoardWidth(), 5);
  ASSERT_EQ(Board().BoardHeight(), 5);
  const int mines = Board().MineCount();
  // The counter has at least two digits: 7 mines read "07" and 12 read "12".
  EXPECT_EQ(TextOf("MineText"), (mines < 10 ? "0" : "") + std::to_string(mines));
  EXPECT_EQ(TextOf("Time"), "00:00");

  // What a program playing from outside sees: coordinates and what shows, never a hidden mine.
  for (const auto& [x, y] : Cells(true)) {
    const nlohmann::json tile = StateOf("Board/" + TileName(x, y));
    // The whole object is compared, not single fields, so any additional field on a mined tile,
    // such as one giving the mine away, fails here.
    EXPECT_EQ(tile, (nlohmann::json{{"x", x}, {"y", y}, {"shown", "covered"}}));
  }
  const nlohmann::json start = StateOf("GameUI");
  EXPECT_EQ(start["mines"], mines);
  EXPECT_EQ(start["state"], "playing");

  driver->StepSeconds(3);
  OpenEverySafeCell();
  EXPECT_EQ(GameState(), "won");
  const int played = Game().PlayTime();
  // Only a lower bound, since frames outside the three stepped seconds may count as well.
  EXPECT_GE(played, 3000);
  // The default of -1 cannot be a play time, so it would show that nothing was stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BestTime", -1), played) << "the first win is always a best";
  const auto [safeX, safeY] = Cells(false).front();
  const std::string shown = StateOf("Board/" + TileName(safeX, safeY))["shown"];
  // An opened cell shows its number of neighbouring mines as text, and a cell with none shows "0".
  EXPECT_EQ(shown, std::to_string(Board().Field().Cell(safeX, safeY).adjacentMine));

  driver->StepSeconds(0.9);
  EXPECT_FALSE(driver->Exists("GameClearPanel")) << "the clear panel waits a second";
  // 0.9 and 0.2 seconds put the two checks on either side of the one-second delay, with a margin
  // for whole frames.
  driver->StepSeconds(0.2);
  ASSERT_TRUE(driver->Exists("GameClearPanel"));
  EXPECT_FALSE(driver->Exists("GameOverPanel"));
  EXPECT_EQ(TextOf("TimeGameOver"), FormatPlayTime(played));
  EXPECT_EQ(TextOf("BestTime"), FormatPlayTime(played));
  EXPECT_TRUE(driver->Exists("NewBestBadge"));
  // More than a second has been stepped since the win, so a clock still running would give a
  // larger value.
  EXPECT_EQ(StateOf("GameUI")["playTimeMs"], played) << "the clock stopped at the win";
  EXPECT_FALSE(driver->Find("PauseButton").GetComponent<engine::Button>()->Interactable());

  // Back to the top screen through the advertisement that is ready.
  driver->Click("TopButton");
  EXPECT_EQ(InterstitialsShown(), 1);
  // The advertisement counts as shown at once, but the scene change is held back until the player
  // closes it.
  driver->ExpectScene(GameScenePath);
  CloseAdvertisement();
  driver->ExpectScene(TopScenePath);
  // The manager still answers on the top screen, so the finished game must have been cleared from
  // it, or the next board would begin as already over.
  EXPECT_FALSE(Manager().IsGameOver());
}

TEST_F(MineSweeperScenes, AMineLosesShowsTheGameOverPanelTwoSecondsLaterAndRestartGivesAFreshBoard) {
  Ads().failure = "No fill";  // no advertisement is ever ready
  Play(5);
  // The button is named after the state it shows, so touching FlagOff switches flag mode on and
  // puts FlagOn in its place.
  driver->Click("FlagOff");
  EXPECT_TRUE(driver->Exists("FlagOn"));
  const auto [flagX, flagY] = Cells(false).front();
  // A safe cell is chosen on purpose: in flag mode the touch has to mark it and not open it.
  driver->Click(TileName(flagX, flagY));
  EXPECT_EQ(StateOf("Board/" + TileName(flagX, flagY))["shown"], "flag");
  driver->Click("FlagOn");
  const auto [mineX, mineY] = Cells(true).front();
  driver->Click(TileName(mineX, mineY));

  EXPECT_EQ(GameState(), "lost");
  // Touching one mine bursts them all, not just the one touched.
  for (const auto& [x, y] : Cells(true)) EXPECT_EQ(StateOf("Board/" + TileName(x, y))["shown"], "burst");
  driver->StepSeconds(1.9);
  EXPECT_FALSE(driver->Exists("GameOverPanel")) << "the game-over panel waits two seconds";
  driver->StepSeconds(0.2);
  ASSERT_TRUE(driver->Exists("GameOverPanel"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BestTime", -1), -1) << "a loss stores nothing";

  // No advertisement: the board is laid again at once, same level, flag mode off, touches heard.
  Manager().SetFlagMode(true);
  driver->Click("RestartButton");
  EXPECT_EQ(InterstitialsShown(), 0);
  driver->StepFrames(1);
  driver->ExpectScene(GameScenePath);
  EXPECT_EQ(Board().BoardWidth(), 6);
  // Flag mode was switched on again just before the restart, so this shows that the restart clears
  // it and not that it was off already.
  EXPECT_FALSE(Manager().IsFlagMode());
  EXPECT_FALSE(Manager().IsGameOver());
  EXPECT_TRUE(driver->Exists("FlagOff"));
  EXPECT_FALSE(driver->Exists("GameOverPanel"));
  EXPECT_EQ(GameState(), "playing");
  const auto [safeX, safeY] = Cells(false).front();
  driver->Click(TileName(safeX, safeY));
  EXPECT_TRUE(Opened(safeX, safeY)) << "the second board of the run hears its touches";
}

TEST_F(MineSweeperScenes, AHalfMinutePauseLeavesNoJumpInTheClockAndCoversTheBoard) {
  Play(1);
  driver->StepSeconds(3);
  driver->Click("PauseButton");
  EXPECT_EQ(GameState(), "paused");
  EXPECT_TRUE(Manager().IsPause());
  const int atPause = Game().PlayTime();
  EXPECT_THROW(driver->Click(TileName(0, 0)), engine::AutomationError) << "the pause panel covers the board";
  driver->StepSeconds(30);
  // Exactly equal, without a tolerance: no frame of the thirty seconds may reach the clock.
  EXPECT_EQ(Game().PlayTime(), atPause);
  EXPECT_EQ(TextOf("Time"), "00:03");
  driver->Click("ResumeButton");
  EXPECT_FALSE(Manager().IsPause());
  // The clock goes on from where it stood, by the frames since the resume.
  EXPECT_NEAR(Game().PlayTime(), atPause, 70);
  driver->StepSeconds(2);
  // The 70 milliseconds allow for a few frames around the touches, while counting the pause would
  // put the clock thirty seconds out.
  EXPECT_NEAR(Game().PlayTime(), atPause + 2000, 70);
  // Three seconds before the pause and two after it make five; the thirty between them do not
  // count.
  EXPECT_EQ(TextOf("Time"), "00:05");
  EXPECT_EQ(GameState(), "playing");
}

TEST_F(MineSweeperScenes, AFasterWinReplacesTheBestAndASlowerOneLeavesItOnThePanel) {
  // Times are in milliseconds. A stored 600000 is ten minutes, which a game of little over a
  // second beats; a stored 100 cannot be beaten, because the test steps a full second before it
  // opens the cells.
  struct Case {
    int storedBest;
    bool replaced;
  };
  for (const Case& c : {Case{600000, true}, Case{100, false}}) {
    // Stored before the scenes load, so that the whole game is played with this best time in
    // place.
    engine::PlayerPrefs::SetInt("BestTime", c.storedBest);
    runtime->LoadScene(TopScenePath);
    driver->StepFrames(2);
    // Both rounds use the same level and seed, so they differ only in the stored best.
    Play(1, 11);
    driver->StepSeconds(1);
    OpenEverySafeCell();
    // Steps past the one-second delay of the clear panel, whose texts are read next.
    driver->StepSeconds(1.1);
    const int played = Game().PlayTime();
    const int best = c.replaced ? played : c.storedBest;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestTime"), best) << c.storedBest;
    EXPECT_EQ(TextOf("BestTime"), FormatPlayTime(best)) << c.storedBest;
    EXPECT_EQ(TextOf("TimeGameOver"), FormatPlayTime(played));
    EXPECT_EQ(driver->Exists("NewBestBadge"), c.replaced);
  }
}

TEST_F(MineSweeperScenes, ABestTimeThatCannotBeSavedIsToldAndTheGameGoesOn) {
  Ads().failure = "No fill";
  Play(1, 11);
  {
    // The disk is full only within this block, which holds just the winning touches, so the
    // failure falls on storing the best time and the later steps run normally.
    testsupport::FullDisk full;
    OpenEverySafeCell();
  }
  EXPECT_TRUE(shared::SaveFailureNotice::Instance()->IsShowing());
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the message and leaves the rest of it free.
  EXPECT_EQ(shared::SaveFailureNotice::Instance()->ShownText().rfind("Progress could not be saved: ", 0), 0u);
  driver->StepSeconds(1.1);
  ASSERT_TRUE(driver->Exists("GameClearPanel"));
  EXPECT_EQ(TextOf("BestTime"), FormatPlayTime(Game().PlayTime())) << "the player still sees what they did";
  driver->Click("RestartButton");
  driver->StepFrames(1);
  EXPECT_EQ(GameState(), "playing");
}

TEST_F(MineSweeperScenes, SoundSwitchedOffOnTheTopScreenStaysOffInTheGameAndComesBackWithAClick) {
  ASSERT_TRUE(driver->Exists("SoundOnButton"));
  // As with the flag button, the name tells the present state: touching SoundOnButton switches the
  // sound off.
  driver->Click("SoundOnButton");
  EXPECT_TRUE(driver->Exists("SoundOffButton"));
  EXPECT_FALSE(driver->Exists("SoundOnButton"));
  // How to play hides the switch while it shows, and brings back the right button.
  driver->Click("HowToPlay");
  EXPECT_FALSE(driver->Exists("SoundOffButton"));
  driver->Click("HtpClose");
  EXPECT_TRUE(driver->Exists("SoundOffButton"));

  Play(2);
  EXPECT_FALSE(Manager().IsSoundOn());
  EXPECT_TRUE(driver->Exists("SoundOffButton"));
  EXPECT_FALSE(driver->Exists("SoundOnButton"));
  MinePuzzleSoundManager& sound = *MinePuzzleSoundManager::Instance();
  EXPECT_EQ(sound.Volume(), 0.0f);
  driver->Click("SoundOffButton");
  EXPECT_TRUE(Manager().IsSoundOn());
  EXPECT_EQ(sound.Volume(), 1.0f);
  // The click is the last clip played, with the volume already back at full, so the player hears
  // that the sound is on again.
  EXPECT_EQ(sound.LastClipName(), MinePuzzleSoundManager::ClickClip);
  EXPECT_TRUE(driver->Exists("SoundOnButton"));
}

TEST_F(MineSweeperScenes, TheVersionLabelLeavesAfterFiveSecondsAndALevelButtonSoundsOnlyWithTheSoundOn) {
  driver->StepSeconds(4.8);
  EXPECT_TRUE(driver->Exists("VersionText"));
  // Together 5.2 seconds, just past the five, while the first check at 4.8 lies just before them.
  driver->StepSeconds(0.4);
  EXPECT_FALSE(driver->Exists("VersionText"));

  fennick::SoundManager& shared = *fennick::SoundManager::Instance();
  for (const bool soundOn : {true, false}) {
    runtime->LoadScene(TopScenePath);
    driver->StepFrames(2);
    if (!soundOn) driver->Click("SoundOnButton");
    driver->StepSeconds(2);  // every earlier effect has finished
    // Without an empty start, an effect left over from before could pass for the level button's
    // sound in the count below.
    ASSERT_EQ(shared.PlayingSECount(), 0);
    Play(1);
    EXPECT_EQ(shared.PlayingSECount(), soundOn ? 1 : 0) << "sound on: " << soundOn;
    EXPECT_EQ(MineSweeperGameSettings::Instance()->Level(), 1);
    // Switches the sound on again from the game scene, so the silent round does not leave it off.
    if (!soundOn) driver->Click("SoundOffButton");
  }
}

TEST_F(MineSweeperScenes, TheExtrasAreOffUntilSwitchedOnAndThenKeptForTheNextRun) {
  const auto chording = driver->Find("ChordingToggle").GetComponent<engine::Toggle>();
  EXPECT_FALSE(chording->IsOn());
  EXPECT_FALSE(driver->Find("LongPressToggle").GetComponent<engine::Toggle>()->IsOn());
  EXPECT_FALSE(driver->Find("KeyboardToggle").GetComponent<engine::Toggle>()->IsOn());

  // Off: holding a cell opens it on release like any touch, and arrows do nothing.
  Play(10, 3);
  EXPECT_FALSE(driver->Exists("KeyboardCursor"));
  const auto [x, y] = Cells(false).front();
  const engine::Vector3 at =
      engine::Camera::Main()->WorldToScreenPoint(Board().GetTile(x, y)->GetTransform().Position());
  // The pointer is pressed and released by hand, because a driver click leaves no room for holding
  // the cell in between.
  engine::Input::SimulatePointerDown({at.x, at.y});
  // Longer than the hold that places a flag in the long-press test, so opening on release shows
  // that the option is really off.
  driver->StepSeconds(1);
  engine::Input::SimulatePointerUp({at.x, at.y});
  driver->StepFrames(2);
  EXPECT_TRUE(Opened(x, y));

  runtime->LoadScene(TopScenePath);
  driver->StepFrames(2);
  driver->Click("ChordingToggle");
  driver->Click("LongPressToggle");
  driver->Click("KeyboardToggle");
  // A new runtime over the same folder stands for the next run, so the toggles can be on only if
  // their state was stored.
  Start();
  EXPECT_TRUE(driver->Find("ChordingToggle").GetComponent<engine::Toggle>()->IsOn());
  EXPECT_TRUE(driver->Find("LongPressToggle").GetComponent<engine::Toggle>()->IsOn());
  EXPECT_TRUE(driver->Find("KeyboardToggle").GetComponent<engine::Toggle>()->IsOn());
  EXPECT_EQ(MineSweeperGameSettings::Instance()->Options(), (PlayOptions{true, true, true}));
}

TEST_F(MineSweeperScenes, LongPressFlagsAndChordingOpensAroundANumberOrLosesOnAWrongFlag) {
  // Options that are not named keep their defaults. They are set before the game scene loads.
  MineSweeperGameSettings::Instance()->SetOptions({.chording = true, .longPressFlag = true});
  Play(10, 3);
  // A number with a mine beside it: flag that mine with a long press, then chord on the number.
  const MineField& field = Board().Field();
  // -1 means not found yet, and it also ends the search: the two outer loops stop as soon as nx
  // holds a cell.
  int nx = -1, ny = -1, mx = -1, my = -1;
  for (int x = 0; x < field.Width() && nx < 0; ++x) {
    for (int y = 0; y < field.Height() && nx < 0; ++y) {
      // Only a number of exactly 1 will do: one flag then satisfies it, and the inner loops find
      // just one mine around it.
      if (field.Cell(x, y).isMine || field.Cell(x, y).adjacentMine != 1) continue;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          // CheckMine is also asked about places off the board, such as (-1, -1) beside the corner
          // (0, 0).
          if (field.CheckMine(x + dx, y + dy)) nx = x, ny = y, mx = x + dx, my = y + dy;
        }
      }
    }
  }
  ASSERT_GE(nx, 0);
  driver->Click(TileName(nx, ny));
  ASSERT_TRUE(Opened(nx, ny));

  const engine::Vector3 at =
      engine::Camera::Main()->WorldToScreenPoint(Board().GetTile(mx, my)->GetTransform().Position());
  engine::Input::SimulatePointerDown({at.x, at.y});
  driver->StepSeconds(0.3);
  EXPECT_FALSE(field.Cell(mx, my).isFlagged) << "a short hold is still a touch";
  // The hold is now 0.6 seconds in all, so the limit for a long press lies between 0.3 and 0.6.
  driver->StepSeconds(0.3);
  EXPECT_TRUE(field.Cell(mx, my).isFlagged) << "the flag comes while the finger still rests";
  engine::Input::SimulatePointerUp({at.x, at.y});
  driver->StepFrames(2);
  EXPECT_TRUE(field.Cell(mx, my).isFlagged) << "the release after a long press does nothing more";
  EXPECT_EQ(GameState(), "playing");

  // The number is already open, so this second touch chords: its one mine is flagged, and the
  // other neighbours open.
  driver->Click(TileName(nx, ny));
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // IsOnBoard comes first because Opened reads the cell itself, which exists only on the
      // board; a number at the edge has neighbours outside it.
      if (field.IsOnBoard(nx + dx, ny + dy) && !field.CheckMine(nx + dx, ny + dy)) {
        EXPECT_TRUE(Opened(nx + dx, ny + dy)) << nx + dx << "," << ny + dy;
      }
    }
  }
  EXPECT_NE(GameState(), "lost");

  // A wrong flag: the number's mine stays covered, so chording opens it and loses.
  runtime->LoadScene(GameScenePath);
  // The same seed as in Play(10, 3), set before any frame runs, with level 10 still chosen. The
  // mines lie as before, so nx and ny still name a number with one mine beside it.
  engine::Random::InitState(3);
  driver->StepFrames(2);
  driver->Click(TileName(nx, ny));
  int wx = -1, wy = -1;
  for (int dx = -1; dx <= 1 && wx < 0; ++dx) {
    for (int dy = -1; dy <= 1 && wx < 0; ++dy) {
      const int x = nx + dx, y = ny + dy;
      // Looks for a covered, safe neighbour to flag wrongly. The number itself is left out by dx
      // and dy both being 0, and the board check must precede the two that look at the cell.
      if ((dx || dy) && Board().Field().IsOnBoard(x, y) && !Board().Field().CheckMine(x, y) && !Opened(x, y)) {
        wx = x, wy = y;
      }
    }
  }
  // Stops the test here if no such neighbour is left, since the touches below need a real tile.
  ASSERT_GE(wx, 0);
  driver->Click("FlagOff");
  driver->Click(TileName(wx, wy));
  driver->Click("FlagOn");
  // One flag matches the number 1, so the chord goes ahead and opens the unflagged mine.
  driver->Click(TileName(nx, ny));
  EXPECT_EQ(GameState(), "lost");
}

TEST_F(MineSweeperScenes, TheKeyboardPlaysAWholeGame) {
  MineSweeperGameSettings::Instance()->SetOptions({.keyboardPlay = true});
  Ads().failure = "No fill";
  Play(4);
  ASSERT_TRUE(driver->Exists("KeyboardCursor"));
  EXPECT_EQ(StateOf("KeyboardPlay"), (nlohmann::json{{"x", 2}, {"y", 2}}));
  const auto moveTo = [this](int x, int y) {
    // Reads the cursor again after every key and goes sideways first, then up or down: from (2, 2)
    // to (0, 3) it presses left, left, up. The loop ends only on the target, so the target must be
    // a cell of the board.
    for (nlohmann::json at = StateOf("KeyboardPlay"); at["x"] != x || at["y"] != y; at = StateOf("KeyboardPlay")) {
      const int dx = x - at["x"].get<int>(), dy = y - at["y"].get<int>();
      driver->Key(dx > 0 ? "right" : dx < 0 ? "left" : dy > 0 ? "up" : "down");
    }
  };
  // Paused, nothing on the board answers.
  driver->Key("p");
  EXPECT_EQ(GameState(), "paused");
  driver->Key("space");
  // The cursor started on (2, 2), so that is the cell the space key would have opened.
  EXPECT_EQ(StateOf("Board/" + TileName(2, 2))["shown"], "covered");
  EXPECT_EQ(GameState(), "paused");
  driver->Key("p");
  EXPECT_EQ(GameState(), "playing");

  const auto [mx, my] = Cells(true).front();
  moveTo(mx, my);
  driver->Key("f");
  EXPECT_EQ(StateOf("Board/" + TileName(mx, my))["shown"], "flag");
  for (const auto& [x, y] : Cells(false)) {
    // Cells opened along with an earlier one are skipped, which also saves walking the cursor to
    // them.
    if (Opened(x, y)) continue;
    moveTo(x, y);
    driver->Key("space");
  }
  EXPECT_EQ(GameState(), "won");
  // Steps past the clear panel's delay, so that escape is pressed with the panel up.
  driver->StepSeconds(1.1);
  driver->Key("escape");
  driver->StepFrames(1);
  driver->ExpectScene(TopScenePath);
}

TEST_F(MineSweeperScenes, EveryLevelsButtonLaysItsBoardAndTheBoardFitsTheScreenReadably) {
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    runtime->LoadScene(GameSettingsScenePath);
    driver->StepFrames(2);
    driver->Click("LevelButton_" + std::to_string(level));
    driver->StepFrames(1);
    // ExpectScene reports a wrong scene by throwing; the macro turns that into a failure that ends
    // the test before the board is looked up.
    ASSERT_NO_THROW(driver->ExpectScene(GameScenePath));
    const BoardInfo size = BoardSizeForLevel(level);
    ASSERT_EQ(Board().BoardWidth(), size.width);
    ASSERT_EQ(Board().BoardHeight(), size.height);
    const BoardCamera& view = *runtime->FindObjectOfType<BoardCamera>();
    EXPECT_FALSE(view.Pans()) << "level " << level << " fits a phone screen whole";
    // Cells at least as big as a comfortable touch (100 reference units, 50 pixels here).
    EXPECT_GE(view.CellPixels(), 50.0f) << level;
    // One pixel of slack on each side keeps rounding from failing a tile right at the edge.
    const engine::ScreenRect area = view.Area().Inflated(1);
    // Two opposite corners are enough, because the centres of all other tiles lie within the
    // rectangle between them.
    for (const Tile* corner : {Board().GetTile(0, 0), Board().GetTile(size.width - 1, size.height - 1)}) {
      const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(corner->GetTransform().Position());
      EXPECT_TRUE(area.Contains({at.x, at.y})) << level;
    }
    // A click throws when something covers its target, so this also shows that no interface
    // element lies over the far corner. Whether the cell is a mine does not matter here.
    EXPECT_NO_THROW(driver->Click(TileName(size.width - 1, size.height - 1))) << level;
  }
}

TEST_F(MineSweeperScenes, OnAWideShortScreenTheLargestBoardPansWithAFingerAndFollowsTheCursor) {
  Start({.screenWidth = 960, .screenHeight = 540});
  MineSweeperGameSettings::Instance()->SetOptions({.keyboardPlay = true});
  // The level is set directly because the test goes to the game scene without the level choice.
  MineSweeperGameSettings::Instance()->SetLevel(10);
  runtime->LoadScene(GameScenePath);
  driver->StepFrames(2);
  BoardCamera& view = *runtime->FindObjectOfType<BoardCamera>();
  ASSERT_TRUE(view.Pans());
  const float scale = driver->Find("Canvas").GetComponent<engine::Canvas>()->ScaleFactor();
  // The minimum is given in reference units, and the canvas scale turns it into pixels of this
  // screen.
  EXPECT_NEAR(view.CellPixels(), BoardCamera::MinCellReference * scale, 0.01f) << "as small as stays readable";
  const auto screenOf = [](const Tile& tile) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(tile.GetTransform().Position());
    return engine::Vector2{at.x, at.y};
  };
  // Rows count from the bottom, so y = 9 is the top one of the ten.
  const Tile& top = *Board().GetTile(3, 9);
  EXPECT_FALSE(view.Area().Contains(screenOf(top))) << "the top row starts out of view";

  // A drag moves the board with the finger and opens nothing.
  const engine::Vector2 start = view.Area().Center();
  const engine::Vector2 before = screenOf(top);
  engine::Input::SimulatePointerDown(start);
  driver->StepFrames(1);
  for (int i = 1; i <= 10; ++i) {
    // The finger goes down in ten steps of 30 pixels, one frame each, so the board sees a moving
    // drag and not one jump. The last step ends at 300, where the release follows.
    engine::Input::SimulatePointerMove(start - engine::Vector2{0, 30.0f * static_cast<float>(i)});
    driver->StepFrames(1);
  }
  engine::Input::SimulatePointerUp(start - engine::Vector2{0, 300});
  driver->StepFrames(2);
  // Screen y grows upwards, so a lower value means the row came down. The check asks for only 100
  // of the 300 pixels.
  EXPECT_LT(screenOf(top).y, before.y - 100);
  EXPECT_EQ(StateOf("GameUI")["state"], "playing");
  for (int x = 0; x < 7; ++x) {
    for (int y = 0; y < 10; ++y) EXPECT_FALSE(Opened(x, y)) << x << "," << y;
  }

  // The cursor walked to the bottom row brings it into view.
  for (int i = 0; i < 10; ++i) driver->Key("down");
  // Ten presses reach the bottom from any of the ten rows: nine would do from the top one, and
  // further presses must leave the cursor there.
  EXPECT_TRUE(view.Area().Contains(screenOf(*Board().GetTile(3, 0))));
}

TEST_F(MineSweeperScenes, TheTownsGateLeadsToTheTopScreenAndItsReturnButtonLeadsBack) {
  // The town's scenes join those of the game in the same runtime, so each can load the other.
  larkmoor::RegisterLarkmoor(*runtime);
  runtime->LoadScene(larkmoor::InGameScenePath);
  driver->StepFrames(3);
  // Stands in for passing through the gate. Because the state is MiniGame here, finding School at
  // the end shows that the return changed it back.
  larkmoor::GameData::Instance()->SetGameState(larkmoor::GameSceneState::MiniGame);
  runtime->LoadScene(TopScenePath);
  driver->StepFrames(2);
  driver->ExpectScene(TopScenePath);
  driver->Click("ReturnSchoolButton");
  // Steps until the town is active, for at most 300 frames; if it never comes, the scene check
  // after the loop fails instead of the loop running on.
  for (int i = 0; i < 300 && runtime->ActiveScene().Path() != larkmoor::InGameScenePath; ++i) driver->StepFrames(1);
  driver->ExpectScene(larkmoor::InGameScenePath);
  EXPECT_EQ(larkmoor::GameData::Instance()->GameState(), larkmoor::GameSceneState::School);
}

}  // namespace
}  // namespace minesweeper
