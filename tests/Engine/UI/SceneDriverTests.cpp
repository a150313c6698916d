/*
 * Drives a small menu scene through SceneDriver and AutomationScript and checks what the game
 * sees, what errors say and what a dump holds. The fixture registers two scenes, loads the menu
 * and steps one frame, so each test starts with the menu on screen. Driver calls act on the
 * running game directly; scripts are text whose lines turn into such calls, with the line number
 * added to a failure. Failures arrive as AutomationError, and the tests compare its message. Times
 * given in seconds are spent in frames of 1/30 second, which is where the frame counts come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Automation/AutomationScript.h"
#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiBuilder.h"

namespace engine {
namespace {

/// An object of the 3D view that notes where presses come down and shows a little state.
class TapTarget : public Component {
 public:
  // One entry for each frame in which the button went down, in screen coordinates.
  std::vector<Vector2> presses;
  int releases = 0;
  int spaces = 0;
  // There is no hit test here: a press anywhere is noted, and the recorded position is what shows
  // where the driver aimed.
  void Update() override {
    if (Input::GetMouseButtonDown(0)) presses.push_back(Input::MousePosition());
    if (Input::GetMouseButtonUp(0)) ++releases;
    if (Input::GetKeyDown(Key::Space)) ++spaces;
  }
  // Writes one value through each of six StateWriter calls. Apart from the press count they are
  // constants, which the dump test compares literally, so a change here needs the same change
  // there.
  void WriteState(StateWriter& state) const override {
    state.Int("presses", static_cast<std::int64_t>(presses.size()));
    state.IntList("cell", {2, 3});
    state.String("shows", "flag");
    state.Bool("open", false);
    state.Float("hp", 0.5);
    state.StringList("marks", {"a", "b"});
  }
};

// The scene builder fills in stick and ball, which belong to Test/Menu, so tests use them while
// that scene is loaded. The starts counter belongs to the fixture and can still be read after the
// change of scene.
class SceneDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.Scenes().Register("Test/Menu", [this](Scene&) {
      Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
      auto* start =
          UiBuilder::CreateButton(canvas->GetTransform(), "StartButton", "Start", {0.5f, 0.5f}, {0, 300}, {500, 150});
      start->OnClick().Add([this] {
        ++starts;
        runtime.LoadScene("Test/Next");
      });
      // Two buttons share one name under one parent, so neither the name nor the path picks out a
      // single object.
      UiBuilder::CreateButton(canvas->GetTransform(), "Twin", "A", {0.5f, 0.5f}, {0, 0}, {200, 100});
      UiBuilder::CreateButton(canvas->GetTransform(), "Twin", "B", {0.5f, 0.5f}, {0, -200}, {200, 100});
      stick = UiBuilder::CreateJoystick(canvas->GetTransform(), "Stick", {0, 0}, {100, 1000}, 400);
      auto* cover = UiBuilder::CreatePanel(canvas->GetTransform(), "Cover", {0.5f, 0.5f}, {0, -600}, {600, 300});
      UiBuilder::CreateButton(canvas->GetTransform(), "Covered", "C", {0.5f, 0.5f}, {0, -600}, {200, 100});
      // Cover was created before the button Covered and would lie beneath it. As the later sibling
      // it lies on top, and its 600 x 300 area takes the press meant for the 200 x 100 button at
      // the same centre.
      cover->GetTransform().SetAsLastSibling();
      UiBuilder::CreateButton(canvas->GetTransform(), "Off", "Off", {0.5f, 0.5f}, {0, 600}, {300, 100})
          ->SetInteractable(false);
      UiBuilder::CreateSlider(canvas->GetTransform(), "Volume", {0.5f, 0.5f}, {0, 800}, {600, 60})->SetValue(0.25f);
      UiBuilder::CreateToggle(canvas->GetTransform(), "Sound", {0.5f, 0.5f}, {-300, 600}, {150, 80})->SetIsOn(true);
      GameObject* eye = GameObject::Create("Main Camera");
      eye->SetTag("MainCamera");
      eye->GetTransform().SetPosition({0, 0, -10});
      eye->AddComponent<Camera>();
      // One object in the open, one under the "Twin" button in the middle of the screen.
      ball = GameObject::Create("Ball")->AddComponent<TapTarget>();
      ball->GetTransform().SetPosition({3, 3, 0});
      // An inactive object cannot be clicked by name, yet the dump still lists it.
      GameObject::Create("Hidden")->SetActive(false);
      GameObject::Create("Cube");
    });
    runtime.Scenes().Register("Test/Next", [](Scene&) { GameObject::Create("Next"); });
    runtime.LoadScene("Test/Menu");
    runtime.Step();
  }
  // Declared before the driver, which is built from it; members are destroyed in reverse order, so
  // the runtime also outlives the driver.
  Runtime runtime;
  SceneDriver driver{runtime};
  int starts = 0;
  VariableJoystick* stick = nullptr;
  TapTarget* ball = nullptr;
};

TEST_F(SceneDriverTest, ClickByUniqueNameOrPathPressesThroughTheEventSystem) {
  driver.Click("Canvas/StartButton");
  EXPECT_EQ(starts, 1);
  // The click handler has already run, but the new scene is checked after one more frame.
  driver.StepFrames(1);
  driver.ExpectScene("Test/Next");
  EXPECT_THROW(driver.ExpectScene("Test/Menu"), AutomationError);
}

TEST_F(SceneDriverTest, AmbiguousMissingOrCoveredTargetsAreErrorsThatSayWhy) {
  // Each message is a fragment to be found in the error text. The one for Cube stops before the
  // closing quote, so it accepts whatever follows the covering button's path.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Twin", "2 active objects are named 'Twin'"},
      {"Nowhere", "no active object named 'Nowhere'"},
      {"Canvas/Nowhere", "no active object at path 'Canvas/Nowhere'"},
      {"Covered", "is covered by 'Canvas/Cover'"},
      {"Cube", "'Cube' is covered by 'Canvas/Twin"},
      {"Off", "'Off' is disabled"},
      {"Hidden", "no active object named 'Hidden'"},
  };
  for (const auto& [target, message] : cases) {
    try {
      // When Click returns normally, the next line records the failure and the loop goes on with
      // the remaining cases.
      driver.Click(target);
      ADD_FAILURE() << target << " was clicked";
    } catch (const AutomationError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(SceneDriverTest, StickHoldsTheDeflectionForTheAskedTime) {
  float seenVertical = 0;
  int heldFrames = 0;
  driver.SetBeforeFrame([&] {
    // The comma joins both assignments under the one condition, so a frame counts when the stick
    // is held and pushed past 0.9.
    if (stick->IsHeld() && stick->Vertical() > 0.9f) ++heldFrames, seenVertical = stick->Vertical();
  });
  driver.Stick(0, 1, 1.0);
  EXPECT_NEAR(seenVertical, 1, 1e-4);
  // One second at 30 frames per second is 30 held frames. By the time Stick returns, the stick is
  // back at zero.
  EXPECT_EQ(heldFrames, 30);
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(SceneDriverTest, ScriptRunsLineByLineAndNamesTheFailingLine) {
  // The comment and the blank line are skipped, and "wait 1" gives the scene change its frame
  // before the check.
  AutomationScript::Run(driver, "# start the game\nwait 2\n\nclick StartButton\nwait 1\nexpect-scene Test/Next\n");
  EXPECT_EQ(starts, 1);
  // Here the whole message must match. The limits are tested just past their edge: 108001 frames
  // is one more than 3600 seconds x 30, and 960 is one past the last row of a screen 960 high. NaN
  // needs a refusal of its own, because comparing it with any bound is false. Test/Next is still
  // loaded from the script above, so "walk-to Next" names a real object and fails on the player
  // tag instead.
  const std::vector<std::pair<std::string, std::string>> failures = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"click Missing\n", "line 1: no active object named 'Missing'"},
      {"wait\n", "line 1: usage: wait FRAMES"},
      {"wait x\n", "line 1: 'x' is not a frame count"},
      {"stick 2 0 1\n", "line 1: stick values must lie in -1..1"},
      {"key nokey\n", "line 1: unknown key 'nokey'"},
      {"wait-seconds nan\n", "line 1: 'nan' is not a number of seconds"},
      {"wait-seconds inf\n", "line 1: 'inf' is not a number of seconds"},
      {"wait-seconds -1\n", "line 1: seconds cannot be negative"},
      {"wait-seconds 3600.5\n", "line 1: a step may take an hour at most"},
      {"wait-seconds 1e300\n", "line 1: a step may take an hour at most"},
      {"wait 108001\n", "line 1: a step may take an hour at most"},
      {"stick nan 0 1\n", "line 1: 'nan' is not a stick value"},
      {"stick 0 1 -2\n", "line 1: seconds cannot be negative"},
      {"click-at 10 960\n", "line 1: the point is not on the 540 x 960 screen"},
      {"click-at 10 x\n", "line 1: 'x' is not a screen coordinate"},
      {"wait-until Never 0.1\n", "line 1: no active object answers to 'Never' after 3 frames"},
      {"wait-until Never nan\n", "line 1: 'nan' is not a number of seconds"},
      {"walk-to Next\n", "line 1: no active object is tagged 'Player'"},
      {"dump\n", "line 1: usage: dump FILE (or - for standard output)"},
  };
  for (const auto& [script, message] : failures) {
    try {
      AutomationScript::Run(driver, script);
      ADD_FAILURE() << script << " ran";
    } catch (const AutomationError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST_F(SceneDriverTest, QuitStopsTheScriptThere) {
  // Clicking Missing would throw, so a normal return shows that the script stopped at quit.
  AutomationScript::Run(driver, "quit\nclick Missing\n");
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(SceneDriverTest, ClickPressesAnObjectOfTheViewWhereTheCameraShowsIt) {
  const Vector3 seen = Camera::Main()->WorldToScreenPoint(ball->GetTransform().Position());
  driver.Click("Ball");
  // An assertion that ends the test, because the next lines read the first element.
  ASSERT_EQ(ball->presses.size(), 1u);
  EXPECT_NEAR(ball->presses[0].x, seen.x, 1e-3);
  EXPECT_NEAR(ball->presses[0].y, seen.y, 1e-3);
  EXPECT_EQ(ball->releases, 1);
  // The same spot given as plain screen coordinates must reach the game as a second press.
  driver.ClickAt({seen.x, seen.y});
  EXPECT_EQ(ball->presses.size(), 2u);
}

TEST_F(SceneDriverTest, DumpShowsEveryObjectInHierarchyOrderWithWhatAPlayerSees) {
  const auto dump = nlohmann::json::parse(driver.Dump());
  EXPECT_EQ(dump["scene"], "Test/Menu");
  EXPECT_EQ(dump["frame"], runtime.FrameCount());
  std::map<std::string, nlohmann::json> byPath;
  std::vector<std::string> order;
  for (const auto& object : dump["objects"]) {
    // If a path occurs twice, emplace keeps the first object, while order records both.
    byPath.emplace(object["path"], object);
    order.push_back(object["path"]);
  }
  // Gives a path's index in the dump, or the list's size when it is absent. A parent must come
  // before its children.
  auto at = [&](const std::string& path) { return std::find(order.begin(), order.end(), path) - order.begin(); };
  EXPECT_LT(at("Canvas"), at("Canvas/StartButton"));
  EXPECT_LT(at("Canvas/StartButton"), at("Canvas/StartButton/Text"));

  const auto& start = byPath.at("Canvas/StartButton");
  EXPECT_EQ(start["name"], "StartButton");
  EXPECT_EQ(start["active"], true);
  EXPECT_EQ(start["tag"], "Untagged");
  EXPECT_EQ(start["interactable"], true);
  // The screen is 540 x 960, so its centre is (270, 480). The button's offset of 300 canvas units
  // comes to 150 pixels here, which gives 630.
  EXPECT_EQ(start["screen"], nlohmann::json::parse("[270.0, 630.0]")) << "the centre, from the bottom-left";
  EXPECT_EQ(byPath.at("Canvas/StartButton/Text")["text"], "Start");
  EXPECT_EQ(byPath.at("Canvas/Off")["interactable"], false);
  EXPECT_EQ(byPath.at("Canvas/Volume")["value"], 0.25);
  EXPECT_EQ(byPath.at("Canvas/Sound")["value"], true);
  EXPECT_EQ(byPath.at("Hidden")["active"], false);
  EXPECT_FALSE(byPath.at("Hidden").contains("text"));

  const auto& ball = byPath.at("Ball");
  EXPECT_EQ(ball["position"], nlohmann::json::parse("[3.0, 3.0, 0.0]"));
  const Vector3 seen = Camera::Main()->WorldToScreenPoint({3, 3, 0});
  EXPECT_NEAR(ball["screen"][0].get<double>(), seen.x, 1e-3);
  EXPECT_NEAR(ball["screen"][1].get<double>(), seen.y, 1e-3);
  // Both sides are parsed JSON, so key order and spacing do not matter.
  EXPECT_EQ(ball["state"], nlohmann::json::parse(
                               R"({"presses": 0, "cell": [2, 3], "shows": "flag", "open": false, "hp": 0.5,
                                   "marks": ["a", "b"]})"));
  EXPECT_FALSE(byPath.at("Main Camera").contains("screen")) << "the camera's own place is not in its view";
  EXPECT_FALSE(byPath.at("Main Camera").contains("state"));
}

TEST_F(SceneDriverTest, WaitUntilStepsUntilTheObjectShowsOrTheTimeIsUp) {
  driver.Click("StartButton");
  driver.WaitUntil("Next", 1);
  driver.ExpectScene("Test/Next");
  const auto before = runtime.FrameCount();
  EXPECT_THROW(driver.WaitUntil("Never", 0.5), AutomationError);
  // Half a second is 15 frames, and all of them are stepped before the error is thrown.
  EXPECT_EQ(runtime.FrameCount() - before, 15u);
}

TEST_F(SceneDriverTest, AScriptFileMustBeAFile) {
  const auto folder = std::filesystem::temp_directory_path();
  // The device /dev/zero yields bytes without end, so a reader that did not refuse it would never
  // reach the end of the script.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {folder.string(), "is a directory"},
      {"/dev/zero", "is not a file"},
      {(folder / "no-such-larkmoor-script.txt").string(), "no such file"},
  };
  for (const auto& [path, message] : cases) {
    try {
      AutomationScript::RunFile(driver, path);
      ADD_FAILURE() << path << " ran";
    } catch (const AutomationError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(SceneDriverTest, APipedScriptAnswersEveryLineAndGoesOnAfterAnError) {
  std::vector<std::string> lines;
  auto output = [&](std::string_view line) { lines.emplace_back(line); };
  // Six input lines give seven output lines, because "dump -" writes its JSON before its own "ok
  // 4". Answers carry the input line's number, and the comment line is answered too.
  std::istringstream in("wait 1\njump\n# a note\ndump -\nkey space\nclick Ball\n");
  AutomationScript::RunInteractive(driver, in, output);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "ok 1");
  EXPECT_EQ(lines[1], "error 2: unknown command 'jump'");
  EXPECT_EQ(lines[2], "ok 3");
  EXPECT_EQ(nlohmann::json::parse(lines[3])["scene"], "Test/Menu");
  EXPECT_EQ(lines[4], "ok 4");
  EXPECT_EQ(lines[6], "ok 6");
  EXPECT_EQ(ball->spaces, 1) << "a key tapped between two frames still counts";
  EXPECT_EQ(ball->presses.size(), 1u) << "the step after the error ran";
  EXPECT_TRUE(runtime.QuitRequested()) << "the end of the input ends the game";

  lines.clear();
  std::istringstream quitting("quit\nclick Ball\n");
  AutomationScript::RunInteractive(driver, quitting, output);
  // The click after quit gets no answer, so the single "ok 1" shows that reading stopped there.
  EXPECT_EQ(lines, std::vector<std::string>{"ok 1"});
}

}  // namespace
}  // namespace engine
