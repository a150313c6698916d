// The Gomoku scenes played as a player plays them: through the title and settings into a match,
// stones placed by tapping their buttons at the screen points the dump gives, the computer's
// replies, undo, the menu, suspend and continue through the save file, the result, a damaged
// record, the language, and the two extras.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobInitializer.h"
#include "FennickFramework/FennickFramework.h"
#include "Gomoku/Common/GomokuComputer.h"
#include "Gomoku/GomokuAI.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/GameScene.h"
#include "Gomoku/Match/HintPresenter.h"
#include "Gomoku/Match/TurnIndicatorPresenter.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "Gomoku/Sound/GomokuSoundManager.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Packages/Ads/MobileAds.h"
#include "Packages/SaveStore/SaveStore.h"
#include "Shared/GameSaveFile.h"
#include "Shared/SaveFailureNotice.h"
#include "tests/Gomoku/Boards.h"
#include "tests/Support/FullDisk.h"
#include "tests/Support/TempFolder.h"

namespace gomoku {
namespace {

using nlohmann::json;

// The ordering, by x and then y, lets points be map and set keys; equality lets whole boards be
// compared in one expectation.
struct Point {
  int x, y;
  friend bool operator<(const Point& a, const Point& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
  friend bool operator==(const Point&, const Point&) = default;
};

/// What the board shows: colour by point ("black" / "white"), as the dump gives it.
using Shown = std::map<Point, std::string>;

// Runs the real scenes in a headless style: a helper drives the controls by name or screen point,
// and the result is read from the driver's dump, the level or the save store. Each test gets a
// fresh runtime on its own temporary folder, and may call Start again to get another runtime on
// the same folder.
struct GomokuSceneTests : ::testing::Test {
  void SetUp() override { Start(); }

  // Replaces the running game. The driver was built on the runtime, so it is dropped first. The
  // folder is kept, so anything saved by the previous runtime is there for the next. Folder and
  // language are set before the scenes are registered or loaded, so whatever reads them later gets
  // the test's values.
  void Start(const std::string& language = "English") {
    driver.reset();
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    auto& platform = runtime->GetService<engine::PlatformSettings>();
    platform.dataFolder = folder.Path();
    platform.languageOverride = language;
    fennick::RegisterFennickFramework(*runtime);
    fennick::AdMobInitializer::Initialize();
    RegisterGomokuScenes(*runtime);
    // A fixed seed makes the computer's choices the same on every run. Each new start seeds again.
    GomokuComputer::Current().AI().Seed(2024);
    driver = std::make_unique<engine::SceneDriver>(*runtime);
  }

  /// Quits and starts the game again on the same data folder.
  void StartAgain(const std::string& language = "English") {
    // Start by itself simply discards the old runtime; here the game is told that it is quitting
    // first, as when a player closes it.
    runtime->BeginQuit();
    Start(language);
  }

  // The remembered screen points belong to the scene that was left, so they are cleared after each
  // load.
  void Load(const std::string& path) {
    runtime->LoadScene(path);
    driver->StepFrames(2);
    _screen.clear();
  }
  void StepUntilScene(const std::string& path) {
    // Scene changes may take several frames, so this polls, for at most 300 frames. A failed
    // assertion leaves only this helper, and the calling test carries on from there.
    for (int i = 0; i < 300 && runtime->ActiveScene().Path() != path; ++i) driver->StepFrames(1);
    ASSERT_EQ(runtime->ActiveScene().Path(), path);
    driver->StepFrames(1);
    _screen.clear();
  }
  /// Closes the advertisement that leaving the match shows, and waits for the title.
  void ArriveAtTitle() {
    // Works with or without an advertisement: the close button is clicked whenever it exists, and
    // otherwise a frame passes. The final StepUntilScene makes the check and clears the screen
    // points.
    for (int i = 0; i < 300 && runtime->ActiveScene().Path() != TitleScenePath; ++i) {
      if (driver->Exists("AdCloseButton")) {
        driver->Click("AdCloseButton");
      } else {
        driver->StepFrames(1);
      }
    }
    StepUntilScene(TitleScenePath);
  }

  /// From the title through the settings into a match against the computer.
  void NewSingleMatch(bool personBlack, int level) {
    // Goes through the same controls as a player, so the settings scene itself writes the choices
    // the match reads.
    Load(TitleScenePath);
    driver->Click("StartButton");
    StepUntilScene(GameSettingsScenePath);
    driver->Click("OnePlayerButton");
    driver->Click(personBlack ? "BlackButton" : "WhiteButton");
    driver->Click("LevelButton_" + std::to_string(level));
    driver->Click("OkButton");
    StepUntilScene(MainScenePath);
  }
  // Starts at the settings scene, where choosing two players leads straight into the match with no
  // confirmation.
  void NewDoubleMatch() {
    Load(GameSettingsScenePath);
    driver->Click("TwoPlayerButton");
    StepUntilScene(MainScenePath);
  }

  json Dump() { return json::parse(driver->Dump()); }
  // Takes the first object of that name. The result is null JSON both when there is no such object
  // and when it has no state, so a lookup by key finds nothing in either case.
  json StateOf(const std::string& name) {
    const json dump = Dump();
    for (const auto& object : dump["objects"]) {
      if (object["name"] == name) return object.value("state", json());
    }
    return nullptr;
  }
  json Match() { return StateOf("GameScene"); }
  // Stone buttons are recognised by the "stone" key in their state. Empty points are left out, so
  // an empty map means an empty board.
  Shown Stones() {
    Shown shown;
    const json dump = Dump();
    for (const auto& object : dump["objects"]) {
      const json state = object.value("state", json());
      if (state.contains("stone") && state["stone"] != "empty") shown[{state["x"], state["y"]}] = state["stone"];
    }
    return shown;
  }
  /// A stone button's screen point, as the dump gives it (their names repeat).
  engine::Vector2 ScreenOf(int x, int y) {
    // Filled on the first tap in a scene and reused, which spares a full dump for each tap. This
    // relies on the buttons staying where they are until the scene changes. A point that is not on
    // the board throws from at().
    if (_screen.empty()) {
      const json dump = Dump();
      for (const auto& object : dump["objects"]) {
        const json state = object.value("state", json());
        if (state.contains("stone")) _screen[{state["x"], state["y"]}] = {object["screen"][0], object["screen"][1]};
      }
    }
    return _screen.at({x, y});
  }
  void Tap(int x, int y) { driver->ClickAt(ScreenOf(x, y)); }
  /// Two taps: the first moves the cursor there, the second places.
  void Place(int x, int y) {
    // If the cursor is already on the point, the first tap can place the stone, and the second
    // then falls on a taken point, where nothing is put down. Either way at most one stone is
    // added there.
    Tap(x, y);
    Tap(x, y);
  }
  // Needs a match scene to be loaded. The reference belongs to that scene, so fetch it again after
  // a scene change or a restart.
  gomoku::Level& TheLevel() { return *runtime->FindObjectOfType<gomoku::Level>(); }
  bool IsActive(const std::string& name) { return driver->Exists(name); }
  // An object without a text component gives an empty caption, but the object itself must be found
  // by the driver.
  std::string Caption(const std::string& path) {
    auto* text = driver->Find(path).GetComponent<engine::Text>();
    return text ? text->GetText() : "";
  }
  engine::Vector2 CursorPosition() {
    return driver->Find("Cursor").GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  bool BlackHighlighted() { return driver->Find("BlackPanel").GetComponent<TurnUIView>()->Highlighted(); }
  bool WhiteHighlighted() { return driver->Find("WhitePanel").GetComponent<TurnUIView>()->Highlighted(); }

  // Reads the raw stored record, past the save manager, so tests can check the exact fields;
  // nothing is returned when no record was stored.
  std::optional<std::string> StoredRecord() {
    return shared::GameSaveFile::Current().Store().LoadJson(GomokuSaveDataManager::SuspendSaveDataKey);
  }
  void StoreRecord(const std::string& text) {
    shared::GameSaveFile::Current().Store().SaveJson(GomokuSaveDataManager::SuspendSaveDataKey, text);
  }
  // Must be called in a running match with the menu closed. It ends on the title scene.
  void Suspend() {
    driver->Click("MenuButton");
    driver->Click("SuspendButton");
    driver->Click("YesButton");
    ArriveAtTitle();
  }

  // Members are destroyed in reverse order: the driver, then the runtime it uses, and the folder
  // last, so files remain available while the game shuts down.
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;

 private:
  std::map<Point, engine::Vector2> _screen;
};

/// The best rating of any candidate for the side to move, and the points that reach it.
std::pair<int, std::set<Point>> TopRated(const NoteGrid& stage, bool blackTurn, AIDifficulty difficulty) {
  // Since best starts at 0, only ratings of 0 or more are kept; with no candidate the result is 0
  // and an empty set.
  int best = 0;
  std::set<Point> points;
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      if (!GomokuAI::IsCandidate(stage, x, y)) continue;
      const int value = GomokuAI::RatePoint(stage, blackTurn, x, y, difficulty);
      // The order of these three steps matters, because best must still hold the old value while
      // the set is updated. Ratings 3, 5, 5, 2 give {3}, then clear and keep the first 5, add the
      // second, skip the 2, and end with two points and 5.
      if (value > best) points.clear();
      if (value >= best) points.insert({x, y});
      best = std::max(best, value);
    }
  }
  return {best, points};
}

TEST_F(GomokuSceneTests, EveryScenePathStartsOnItsOwnAndTheTitleLeadsBackToTheTown) {
  const std::pair<const char*, const char*> scenes[] = {{BootScenePath, "StartButton"},
                                                        {TitleScenePath, "StartButton"},
                                                        {GameSettingsScenePath, "OnePlayerButton"},
                                                        {MainScenePath, "UndoButton"}};
  for (const auto& [path, control] : scenes) {
    // A new runtime for each path, so no scene can lean on state that an earlier one set up.
    Start();
    Load(path);
    driver->StepFrames(10);
    EXPECT_TRUE(IsActive(control)) << path;
  }
  // The town's gate opens the title; its return control leads back.
  Start();
  larkmoor::RegisterLarkmoor(*runtime);
  Load(larkmoor::InGameScenePath);
  // Set to something other than School, so that the check at the end proves the return control
  // changed it.
  larkmoor::GameData::Instance()->SetGameState(larkmoor::GameSceneState::MiniGame);
  Load(TitleScenePath);
  EXPECT_FALSE(IsActive("ContinueButton")) << "nothing is suspended";
  driver->Click("ReturnSchoolButton");
  StepUntilScene(larkmoor::InGameScenePath);
  EXPECT_EQ(larkmoor::GameData::Instance()->GameState(), larkmoor::GameSceneState::School);
}

TEST_F(GomokuSceneTests, TapsMoveTheCursorFirstAndPlaceOnTheSecond) {
  NewDoubleMatch();
  Tap(3, 4);
  EXPECT_TRUE(Stones().empty()) << "the first tap only moves the cursor";
  // Points are 66 units apart and (7, 7) is the origin, so (3, 4) lies at (-264, -198).
  EXPECT_EQ(CursorPosition(), (engine::Vector2{(3 - 7) * 66.0f, (4 - 7) * 66.0f}));
  Tap(5, 5);
  Tap(5, 5);
  EXPECT_EQ(Stones(), (Shown{{{5, 5}, "black"}}));
  EXPECT_EQ(Match()["toMove"], "white");
  // A point that holds a stone: the cursor goes there, a second tap places nothing.
  Tap(3, 4);
  // The tap on (3, 4) moved the cursor away, so here the first tap returns it and the second is a
  // real attempt to place on a taken point.
  Tap(5, 5);
  Tap(5, 5);
  EXPECT_EQ(Stones(), (Shown{{{5, 5}, "black"}}));
  EXPECT_EQ(Match()["toMove"], "white");
  // The arrow pad: up from (5, 5), then place.
  driver->Click("UpButton");
  driver->Click("PlaceButton");
  // Up increases y, so the stone lands on (5, 6).
  EXPECT_EQ(Stones(), (Shown{{{5, 5}, "black"}, {{5, 6}, "white"}}));
  EXPECT_TRUE(BlackHighlighted());
  EXPECT_FALSE(WhiteHighlighted());
}

TEST_F(GomokuSceneTests, SuspendThenContinueBringsBackTheWholeMatchFromTheSaveFile) {
  NewSingleMatch(/*personBlack=*/false, /*level=*/3);
  EXPECT_EQ(Stones(), (Shown{{{7, 7}, "black"}})) << "the computer opens on the centre";
  // Each placement brings the person's stone and the computer's reply: 1 opening stone + 2 + 2
  // makes the 5 expected below.
  Place(8, 8);
  Place(6, 8);
  const Shown before = Stones();
  ASSERT_EQ(before.size(), 5u);
  // A copy, because the level it comes from is gone after the restart.
  const std::vector<UndoData> history = TheLevel().UndoStack();
  EXPECT_EQ(Match()["toMove"], "white");
  Suspend();
  EXPECT_TRUE(IsActive("ContinueButton"));

  // The record is in the save file; the game quits and starts again.
  const json record = json::parse(*StoredRecord());
  EXPECT_EQ(record["isValid"], true);
  EXPECT_EQ(record["_level"], 3);
  EXPECT_EQ(record["_playerIsBlack"], false);
  EXPECT_EQ(record["_gameMod"], 1);
  // The file lists the newest stone first, while the level's stack has it at the back. The
  // computer plays black and moved last, hence z is 0, the value for black.
  EXPECT_EQ(record["undoStack"][0], (json{{"x", history.back().x}, {"y", history.back().y}, {"z", 0}}))
      << "the most recent stone first";
  StartAgain();
  GomokuAI& ai = GomokuComputer::Current().AI();
  // Set to a level other than the suspended one, so finding Hard afterwards shows that continuing
  // restored it.
  ai.SetDifficulty(AIDifficulty::Easy);
  Load(TitleScenePath);
  ASSERT_TRUE(IsActive("ContinueButton"));
  driver->Click("ContinueButton");
  StepUntilScene(MainScenePath);
  EXPECT_EQ(Stones(), before);
  EXPECT_EQ(TheLevel().UndoStack(), history);
  EXPECT_EQ(Match()["toMove"], "white");
  EXPECT_TRUE(WhiteHighlighted());
  EXPECT_EQ(GomokuGameSettings::Instance()->Level(), 3);
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Hard) << "the computer keeps its level";
  // Undo works on the restored history: the person's stone and the computer's reply go.
  driver->Click("UndoButton");
  Shown undone = before;
  // The stack holds the opening, then two pairs. Index 3 is the person's second stone and index 4
  // is the reply to it.
  undone.erase({history[4].x, history[4].y});
  undone.erase({history[3].x, history[3].y});
  EXPECT_EQ(Stones(), undone);
  EXPECT_EQ(Match()["toMove"], "white");
  // Continuing leaves the record valid until the match ends.
  EXPECT_TRUE(GomokuSaveDataManager::Instance()->ExistsContinueData());
}

TEST_F(GomokuSceneTests, AFinishedGameOrBackToTitleLeavesNoContinueWithOrWithoutAnAdvertisement) {
  struct Case {
    bool finish;
    bool advertisement;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.finish ? "finished" : "back to title") + (c.advertisement ? ", ad" : ", no ad"));
    Start();
    // A fill rate of 1 makes an advertisement available for every request, and 0 for none.
    ads::MobileAds::Current().Settings().fillRate = c.advertisement ? 1.0 : 0.0;
    NewDoubleMatch();
    // This black stone is the first of the five completed below, and it leaves white to move when
    // the match is continued.
    Place(0, 0);
    Suspend();
    ASSERT_TRUE(IsActive("ContinueButton"));
    driver->Click("ContinueButton");
    StepUntilScene(MainScenePath);
    if (c.finish) {
      // Black's five along the bottom row, white answering above.
      for (int x = 1; x <= 4; ++x) {
        Place(x, 8);
        // Together with (0, 0) black reaches x = 0 to 4 on the bottom row. White, who moves first
        // in each round, has only four in row 8 by then.
        Place(x, 0);
      }
      EXPECT_EQ(Match()["result"], "black");
      // The result window comes about two seconds after the last stone, so its button cannot be
      // clicked sooner.
      driver->StepSeconds(2.1);
      driver->Click("OkButton");
    } else {
      driver->Click("MenuButton");
      driver->Click("BackToTitleButton");
      driver->Click("YesButton");
    }
    ArriveAtTitle();
    EXPECT_FALSE(IsActive("ContinueButton"));
    // The record stays in the file and is only marked invalid, which is enough to hide the
    // continue button.
    EXPECT_EQ(json::parse(*StoredRecord())["isValid"], false);
  }
}

TEST_F(GomokuSceneTests, UndoTakesBackNothingTheLastReplyOrOneStoneBetweenTwoPeople) {
  // Nothing to undo.
  NewSingleMatch(/*personBlack=*/true, 2);
  driver->Click("UndoButton");
  EXPECT_TRUE(Stones().empty());
  EXPECT_EQ(Match()["toMove"], "black");
  // Right after the computer moved: both stones go, the person is to move, the marker follows.
  Place(7, 7);
  Place(3, 3);
  ASSERT_EQ(Stones().size(), 4u);
  // The stack is person, reply, person, reply, so index 1 is the first reply. It becomes the
  // newest stone once the second pair is undone.
  const Point reply{TheLevel().UndoStack()[1].x, TheLevel().UndoStack()[1].y};
  driver->Click("UndoButton");
  EXPECT_EQ(Stones().size(), 2u);
  EXPECT_EQ(Match()["toMove"], "black");
  EXPECT_EQ(driver->Find("LastStoneMarker").GetComponent<engine::RectTransform>()->AnchoredPosition(),
            (engine::Vector2{(reply.x - 7) * 66.0f, (reply.y - 7) * 66.0f}));
  driver->Click("UndoButton");
  EXPECT_TRUE(Stones().empty());
  EXPECT_FALSE(IsActive("LastStoneMarker"));

  // The computer's opening stone alone is not taken back.
  NewSingleMatch(/*personBlack=*/false, 2);
  // Against the computer an undo removes a pair, and there is no stone of the person's here to
  // pair with.
  driver->Click("UndoButton");
  EXPECT_EQ(Stones(), (Shown{{{7, 7}, "black"}}));
  EXPECT_EQ(Match()["toMove"], "white");

  // Two people: one stone, and the turn goes back to whoever placed it; the menu's undo too.
  NewDoubleMatch();
  Place(7, 7);
  Place(8, 8);
  driver->Click("UndoButton");
  EXPECT_EQ(Stones(), (Shown{{{7, 7}, "black"}}));
  EXPECT_EQ(Match()["toMove"], "white");
  EXPECT_TRUE(WhiteHighlighted());
  driver->Click("MenuButton");
  driver->Click("MenuUndoButton");
  // Unlike the button in the header, the menu's undo asks for confirmation and then closes the
  // menu.
  driver->Click("YesButton");
  EXPECT_TRUE(Stones().empty());
  EXPECT_EQ(Match()["toMove"], "black");
  EXPECT_TRUE(BlackHighlighted());
  EXPECT_FALSE(IsActive("LastStoneMarker"));
  EXPECT_FALSE(IsActive("Menu"));
  Place(7, 7);
  EXPECT_EQ(Stones(), (Shown{{{7, 7}, "black"}})) << "black plays again after the undo";
}

TEST_F(GomokuSceneTests, ABrokenSuspendRecordLoadsWhatItCanAndTheGameRuns) {
  struct Case {
    const char* what;
    const char* record;
    Shown shown;
    const char* toMove;
  };
  // In undoStack the newest stone comes first, z 0 is black and z 1 is white; _gameMod 2 is a
  // match between two people and 1 is against the computer. In the second case the board runs from
  // 0 to 14, so x = 20 and x = -1 are dropped, as are colour 7, the bare string and the misshapen
  // _stageNotes, which leaves only (4, 4).
  const Case cases[] = {
      {"only the history",
       R"({"isValid":true,"_gameMod":2,"undoStack":[{"x":8,"y":7,"z":1},{"x":7,"y":7,"z":0}]})",
       {{{7, 7}, "black"}, {{8, 7}, "white"}},
       "black"},
      {"stones off the board and of no colour",
       R"({"isValid":true,"_gameMod":2,"_isBlackTurn":false,"_stageNotes":[[9,9,9]],
           "undoStack":[{"x":20,"y":3,"z":1},{"x":-1,"y":0,"z":0},{"x":2,"y":2,"z":7},{"x":4,"y":4,"z":0},"x"]})",
       {{{4, 4}, "black"}},
       "white"},
      {"an older record of another shape",
       R"({"isValid":true,"_level":"hard","_gameMod":1,"_playerIsBlack":true,"_stageNotes":"none","undoStack":{}})",
       {},
       "black"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    // Stored after the runtime exists and before the title loads, because the title decides then
    // whether to offer the continue button.
    StoreRecord(c.record);
    Load(TitleScenePath);
    ASSERT_TRUE(IsActive("ContinueButton"));
    driver->Click("ContinueButton");
    StepUntilScene(MainScenePath);
    EXPECT_EQ(Stones(), c.shown);
    EXPECT_EQ(Match()["toMove"], c.toMove);
    // The game runs: the side to move places, and the computer (if it plays) answers.
    const std::size_t stones = Stones().size();
    Place(10, 10);
    // At least one more, since the record against the computer also brings a reply.
    EXPECT_GE(Stones().size(), stones + 1);
    EXPECT_EQ(Match()["result"], "none");
  }
  // A record that is not one at all offers nothing to continue.
  Start();
  // Valid JSON, but an array where an object is needed, so this checks the shape and not the
  // parsing.
  StoreRecord("[1, 2, 3]");
  Load(TitleScenePath);
  EXPECT_FALSE(IsActive("ContinueButton"));
}

TEST_F(GomokuSceneTests, AWholeGameAgainstTheComputerOnEveryLevelTakesOnlyTopRatedReplies) {
  const std::pair<int, AIDifficulty> levels[] = {
      {1, AIDifficulty::Easy}, {2, AIDifficulty::Normal}, {3, AIDifficulty::Hard}};
  for (const auto& [level, difficulty] : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    Start();
    // On level 2 the person is white, so the computer is tested on both sides, and there it also
    // makes the opening move.
    const bool personBlack = level != 2;
    NewSingleMatch(personBlack, level);
    int replies = 0;
    while (Match()["result"] == "none") {
      // The person plays the computer's own best point for the person, on the easiest table.
      const gomoku::Level& model = TheLevel();
      StagePoint move;
      // BestPoint writes into move only as a second result; the assertion first makes sure that a
      // point was found.
      ASSERT_TRUE(HintPresenter::BestPoint(model.StageNotes(), model.BlackTurn(), AIDifficulty::Easy, move));
      const std::size_t before = model.UndoStack().size();
      Place(move.x, move.y);
      ASSERT_GE(model.UndoStack().size(), before + 1);
      // One new stone instead of two means the game ended before the computer could reply, so the
      // last entry is the person's own and must not be rated as a reply.
      if (model.UndoStack().size() == before + 1) break;  // the person's stone decided the game
      // The reply, rated on the position it answered.
      const UndoData reply = model.UndoStack().back();
      // Lifting the reply from a copy of the board gives back the position the computer had to
      // rate. The live board is left as it is.
      NoteGrid answered = model.StageNotes();
      answered[reply.x][reply.y] = GomokuNote::None;
      const auto [best, top] = TopRated(answered, reply.IsBlack(), difficulty);
      EXPECT_TRUE(top.count({reply.x, reply.y}))
          << "reply (" << reply.x << ", " << reply.y << ") after " << before + 1 << " stones; the best rate " << best;
      ++replies;
    }
    EXPECT_NE(Match()["result"], "none");
    // Keeps a game that ends almost at once from passing with next to nothing checked.
    EXPECT_GT(replies, 3);
    EXPECT_FALSE(Match()["computerThinking"]);
  }
}

TEST_F(GomokuSceneTests, TheComputerSearchesOffTheFrameAndNothingIsPlacedForItMeanwhile) {
  NewSingleMatch(/*personBlack=*/true, 3);
  auto& scene = *runtime->FindObjectOfType<GameScene>();
  // As in a window: the frame does not wait for the search, and the answer comes when it is ready.
  scene.SetWaitForComputer(false);
  // Steps until the stack holds the wanted number of stones or 300 frames have gone by. It returns
  // the real count, so a timeout shows up as a mismatch in the caller's check.
  auto stepUntilStones = [&](std::size_t stones) {
    for (int frame = 0; frame < 300 && TheLevel().UndoStack().size() < stones; ++frame) driver->StepFrames(1);
    return TheLevel().UndoStack().size();
  };
  // The computer may take any of these points, so each move picks the first that is still free. At
  // most five stones are down when it is called, and (7, 7) is one of them, so no more than four
  // of the five points can be taken and the fallback is not reached here.
  auto freePoint = [&] {
    for (const Point point : {Point{3, 3}, Point{11, 11}, Point{3, 11}, Point{11, 3}, Point{1, 7}}) {
      if (TheLevel().StageNotes()[point.x][point.y] == GomokuNote::None) return point;
    }
    return Point{0, 0};
  };
  Place(7, 7);
  ASSERT_EQ(stepUntilStones(2), 2u);
  const Point second = freePoint();
  Place(second.x, second.y);
  ASSERT_EQ(stepUntilStones(4), 4u);
  // The flag has to drop once the reply is on the board, even though the search ran apart from the
  // frame.
  EXPECT_FALSE(Match()["computerThinking"]);
  // While the computer is to move, the person's taps and the place button put nothing down.
  scene.SetEnabled(false);
  const Point third = freePoint();
  Place(third.x, third.y);
  // The person's own stone still goes down while the scene is disabled; only the reply is missing.
  ASSERT_EQ(TheLevel().UndoStack().size(), 5u);
  const Point fourth = freePoint();
  Place(fourth.x, fourth.y);
  driver->Click("PlaceButton");
  EXPECT_EQ(TheLevel().UndoStack().size(), 5u);
  EXPECT_EQ(Match()["toMove"], "white");
  // Once enabled again the scene delivers the reply, so the tries in between neither lost the turn
  // nor added a stone.
  scene.SetEnabled(true);
  EXPECT_EQ(stepUntilStones(6), 6u);
}

TEST_F(GomokuSceneTests, TheResultNamesTheWinnerTwoSecondsLaterAndTheBoardCanBeLookedAt) {
  // The person (black, to move) completes five against the computer: no reply follows.
  StoreRecord(R"({"isValid":true,"_level":2,"_playerIsBlack":true,"_gameMod":1,"_isBlackTurn":true,
      "undoStack":[{"x":9,"y":9,"z":1},{"x":6,"y":7,"z":0},{"x":9,"y":8,"z":1},{"x":5,"y":7,"z":0},
                   {"x":9,"y":7,"z":1},{"x":4,"y":7,"z":0},{"x":3,"y":3,"z":1},{"x":3,"y":7,"z":0}]})");
  Load(TitleScenePath);
  driver->Click("ContinueButton");
  StepUntilScene(MainScenePath);
  // Black already holds x = 3 to 6 on row 7, so this stone makes five. The record had 8 stones,
  // hence the 9 checked below.
  Place(7, 7);
  EXPECT_EQ(Match()["result"], "black");
  EXPECT_EQ(TheLevel().UndoStack().size(), 9u) << "no computer stone after the winning move";
  EXPECT_FALSE(IsActive("UndoButton"));
  EXPECT_FALSE(IsActive("MenuButton"));
  EXPECT_FALSE(IsActive("ArrowPad"));
  EXPECT_TRUE(BlackHighlighted()) << "the winner's panel, not the side that would move next";
  EXPECT_FALSE(WhiteHighlighted());
  EXPECT_FALSE(IsActive("Cursor")) << "nothing is left to place";
  // The two waits bracket the two second delay: nothing is shown after 1.7 seconds, and the window
  // is there after 2.2.
  driver->StepSeconds(1.7);
  EXPECT_FALSE(IsActive("ResultWindow"));
  Tap(10, 10);
  // The cursor is still on the winning point, so the tap on (10, 10) did not even move it.
  EXPECT_EQ(std::pair(TheLevel().StageCursorX(), TheLevel().StageCursorY()), std::pair(7, 7))
      << "the touch guard covers the board";
  driver->StepSeconds(0.5);
  ASSERT_TRUE(IsActive("ResultWindow"));
  EXPECT_EQ(Caption("ResultCanvas/Result/ResultPresenter/ResultWindow/Panel/Title"), "Black wins!");
  EXPECT_EQ(Caption("ResultCanvas/Result/ResultPresenter/ResultWindow/Panel/Subtitle"), "You win!");
  driver->Click("BoardButton");
  EXPECT_FALSE(IsActive("ResultWindow"));
  EXPECT_TRUE(IsActive("ResultBoardView"));
  // Any tap while the board is being viewed brings the window back; the point itself has no
  // meaning.
  driver->ClickAt({100, 500});
  EXPECT_TRUE(IsActive("ResultWindow"));
  driver->Click("OkButton");
  ArriveAtTitle();
}

TEST_F(GomokuSceneTests, TheLastPointFilledWithoutFiveIsADrawThatLightsNeitherPanel) {
  // Between two people, every point taken but the centre and no five anywhere; black to move.
  json board = json::array();
  const NoteGrid full = testing::FullBoardWithoutFive();
  for (int x = 0; x < StageSize; ++x) {
    json column = json::array();
    // Clears the centre of a full 15 by 15 board, which leaves the 224 stones counted below and a
    // single point to fill. Colours are written as the numeric values of the enumeration.
    for (int y = 0; y < StageSize; ++y) column.push_back(x == 7 && y == 7 ? 0 : static_cast<int>(full[x][y]));
    board.push_back(column);
  }
  // The record has a board but no history, so the stones must come from _stageNotes alone.
  StoreRecord(json{{"isValid", true}, {"_gameMod", 2}, {"_isBlackTurn", true}, {"_stageNotes", board}}.dump());
  Load(TitleScenePath);
  driver->Click("ContinueButton");
  StepUntilScene(MainScenePath);
  ASSERT_EQ(Stones().size(), 224u);
  Place(7, 7);
  EXPECT_EQ(Match()["result"], "tie");
  EXPECT_FALSE(BlackHighlighted());
  EXPECT_FALSE(WhiteHighlighted());
  driver->StepSeconds(2.1);
  ASSERT_TRUE(IsActive("ResultWindow"));
  EXPECT_EQ(Caption("ResultCanvas/Result/ResultPresenter/ResultWindow/Panel/Title"), "Draw");
}

TEST_F(GomokuSceneTests, CaptionsFollowTheDeviceLanguageAndAnyOtherLanguageGivesEnglish) {
  const std::pair<const char*, const char*> languages[] = {
      {"Japanese", "スタート"}, {"English", "Start"}, {"French", "Start"}, {"German", "Start"}};
  for (const auto& [language, start] : languages) {
    // The language is chosen at start, so each one needs a new runtime.
    Start(language);
    Load(TitleScenePath);
    EXPECT_EQ(Caption("Canvas/StartButton/Text"), start) << language;
  }
  Start("Japanese");
  NewDoubleMatch();
  EXPECT_EQ(Caption("Canvas/Header/UndoButton/Text"), "待った");
}

TEST_F(GomokuSceneTests, AStartWithASuspendedMatchAsksAndTheSettingsSceneStartsAfresh) {
  NewSingleMatch(/*personBlack=*/false, 3);
  Suspend();
  driver->Click("StartButton");
  ASSERT_TRUE(IsActive("ContinueDialog"));
  driver->Click("NoButton");
  EXPECT_FALSE(IsActive("ContinueDialog"));
  // Declining the dialog keeps the suspended match available.
  EXPECT_TRUE(IsActive("ContinueButton"));
  driver->Click("StartButton");
  driver->Click("YesButton");
  StepUntilScene(GameSettingsScenePath);
  // The suspended match was played as white on level 3, so finding black on level 1 shows the
  // values were reset and not carried over.
  const GomokuGameSettings& settings = *GomokuGameSettings::Instance();
  EXPECT_EQ(settings.GameMod(), GameMod::Single);
  EXPECT_EQ(settings.Level(), 1);
  EXPECT_TRUE(settings.PlayerIsBlack());
  EXPECT_FALSE(GomokuSaveDataManager::Instance()->ExistsContinueData()) << "a new game drops the suspended one";
  driver->Click("BackButton");
  StepUntilScene(TitleScenePath);
  EXPECT_FALSE(IsActive("ContinueButton"));
}

TEST_F(GomokuSceneTests, ASuspendThatCannotBeSavedIsToldOnceAndTheMatchGoesOn) {
  NewDoubleMatch();
  Place(7, 7);
  // The full disk lasts only as long as this block, so writes work again as soon as the lambda
  // returns. The menu must already be open.
  auto suspendOnAFullDisk = [&] {
    testsupport::FullDisk full;
    driver->Click("SuspendButton");
    driver->Click("YesButton");
  };
  driver->Click("MenuButton");
  suspendOnAFullDisk();
  driver->StepFrames(2);
  driver->ExpectScene(MainScenePath);
  auto* notice = runtime->FindObjectOfType<shared::SaveFailureNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShowing());
  // Searching backwards from position 0 can match only at the very start, so this tests for the
  // prefix; the rest of the text is free to vary.
  EXPECT_EQ(notice->ShownText().rfind("Progress could not be saved: ", 0), 0u) << notice->ShownText();
  driver->StepSeconds(shared::SaveFailureNotice::ShowSeconds + 0.5);
  ASSERT_FALSE(notice->IsShowing());
  EXPECT_TRUE(IsActive("Menu")) << "the menu stays, the confirmation closes";
  EXPECT_FALSE(IsActive("SuspendDialog"));
  // The second failure must stay silent. The earlier wait let the first notice disappear, so a
  // notice showing now could only be a new one.
  suspendOnAFullDisk();
  EXPECT_FALSE(notice->IsShowing()) << "told once, not at every try";
  driver->Click("CloseButton");
  Place(8, 8);
  EXPECT_EQ(Stones().size(), 2u) << "the match goes on";
  // Neither failed attempt left a record behind.
  EXPECT_FALSE(StoredRecord().has_value());
  // Once the disk takes writes again, the suspend goes through.
  Suspend();
  EXPECT_TRUE(IsActive("ContinueButton"));
}

TEST_F(GomokuSceneTests, TheHintAndKeyboardPlayAreOffUntilTurnedOnInTheSettings) {
  NewSingleMatch(/*personBlack=*/true, 2);
  driver->Key("escape");
  driver->Key("return");
  EXPECT_FALSE(IsActive("Menu"));
  EXPECT_TRUE(Stones().empty()) << "keys do nothing yet";
  EXPECT_FALSE(IsActive("HintMarker"));

  driver->Click("MenuButton");
  driver->Click("SoundSettingButton");
  driver->Click("HintToggle");
  driver->Click("KeyboardToggle");
  // This closes the settings window, and the next click closes the menu underneath it.
  driver->Click("OkButton");
  driver->Click("CloseButton");
  EXPECT_TRUE(GomokuGameSettings::Instance()->ShowHint());

  // An empty board: the hint is the centre, where Enter places.
  driver->StepFrames(1);
  ASSERT_TRUE(IsActive("HintMarker"));
  EXPECT_EQ(driver->Find("HintMarker").GetComponent<engine::RectTransform>()->AnchoredPosition(),
            (engine::Vector2{0, 0}));
  // From the centre (7, 7), right and up lead to (8, 8). The cursor is already there, so a single
  // press of space places the stone.
  driver->Key("right");
  driver->Key("up");
  driver->Key("space");
  EXPECT_EQ(Stones().count({8, 8}), 1u);
  EXPECT_EQ(Stones().size(), 2u) << "the computer answered";
  // The hint sits on the point the computer's own table rates best for black.
  driver->StepFrames(1);
  const gomoku::Level& model = TheLevel();
  StagePoint hinted;
  // The match is on level 2, so the expected point is rated with the Normal table, and for black,
  // the person's colour.
  ASSERT_TRUE(HintPresenter::BestPoint(model.StageNotes(), true, AIDifficulty::Normal, hinted));
  EXPECT_EQ(driver->Find("HintMarker").GetComponent<engine::RectTransform>()->AnchoredPosition(),
            (engine::Vector2{(hinted.x - 7) * 66.0f, (hinted.y - 7) * 66.0f}));
  // Control is held by hand around the key press and must be released, or the keys that follow
  // would still count as pressed with it. The undo takes back both the person's stone and the
  // reply.
  engine::Input::SimulateKeyDown(engine::Key::LeftControl);
  driver->Key("z");
  engine::Input::SimulateKeyUp(engine::Key::LeftControl);
  EXPECT_TRUE(Stones().empty());
  driver->Key("escape");
  EXPECT_TRUE(IsActive("Menu"));
  driver->Click("SuspendButton");
  // Escape closes the topmost window only: first the dialog, and with the next press the menu.
  driver->Key("escape");
  EXPECT_FALSE(IsActive("SuspendDialog"));
  driver->Key("escape");
  EXPECT_FALSE(IsActive("Menu"));
  // Kept for the next visit.
  StartAgain();
  EXPECT_TRUE(GomokuGameSettings::Instance()->KeyboardPlay());
}

TEST_F(GomokuSceneTests, TheVolumeSlidersWorkInDecibelsAndAreKeptWhenTheWindowCloses) {
  NewDoubleMatch();
  engine::AudioMixer& mixer = *GomokuSoundManager::Instance()->audioMixer;
  // Both values are set before the window opens, since the sliders take their positions from the
  // mixer.
  mixer.SetFloat("BGMVolume", -20);
  mixer.SetFloat("SEVolume", -60);
  driver->Click("MenuButton");
  driver->Click("SoundSettingButton");
  // The slider covers -80 to 0 decibels evenly: (-20 + 80) / 80 is 0.75, (-60 + 80) / 80 is 0.25,
  // and a slider at 0.5 gives -40.
  EXPECT_FLOAT_EQ(driver->Find("BGMSlider").GetComponent<engine::Slider>()->Value(), 0.75f);
  EXPECT_FLOAT_EQ(driver->Find("SESlider").GetComponent<engine::Slider>()->Value(), 0.25f);
  driver->Find("BGMSlider").GetComponent<engine::Slider>()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("BGMVolume"), -40);
  driver->Click("OkButton");
  // Stored in decibels, not as slider positions, and also for the slider that was not moved. The
  // default of 0 matches neither value, so a missing key fails the check.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("RecordType_BGMVolume", 0), -40);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("RecordType_SEVolume", 0), -60);
}

}  // namespace
}  // namespace gomoku
