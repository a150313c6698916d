#include <gtest/gtest.h>

#include "Engine/Automation/AutomationScript.h"
#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiBuilder.h"

namespace engine {
namespace {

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
      UiBuilder::CreateButton(canvas->GetTransform(), "Twin", "A", {0.5f, 0.5f}, {0, 0}, {200, 100});
      UiBuilder::CreateButton(canvas->GetTransform(), "Twin", "B", {0.5f, 0.5f}, {0, -200}, {200, 100});
      stick = UiBuilder::CreateJoystick(canvas->GetTransform(), "Stick", {0, 0}, {100, 1000}, 400);
      auto* cover = UiBuilder::CreatePanel(canvas->GetTransform(), "Cover", {0.5f, 0.5f}, {0, -600}, {600, 300});
      UiBuilder::CreateButton(canvas->GetTransform(), "Covered", "C", {0.5f, 0.5f}, {0, -600}, {200, 100});
      cover->GetTransform().SetAsLastSibling();
    });
    runtime.Scenes().Register("Test/Next", [](Scene&) { GameObject::Create("Next"); });
    runtime.LoadScene("Test/Menu");
    runtime.Step();
  }
  Runtime runtime;
  SceneDriver driver{runtime};
  int starts = 0;
  VariableJoystick* stick = nullptr;
};

TEST_F(SceneDriverTest, ClickByUniqueNameOrPathPressesThroughTheEventSystem) {
  driver.Click("Canvas/StartButton");
  EXPECT_EQ(starts, 1);
  driver.StepFrames(1);
  driver.ExpectScene("Test/Next");
  EXPECT_THROW(driver.ExpectScene("Test/Menu"), AutomationError);
}

TEST_F(SceneDriverTest, AmbiguousMissingOrCoveredTargetsAreErrorsThatSayWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Twin", "2 active objects are named 'Twin'"},
      {"Nowhere", "no active object named 'Nowhere'"},
      {"Canvas/Nowhere", "no active object at path 'Canvas/Nowhere'"},
      {"Covered", "is covered by 'Canvas/Cover'"},
  };
  for (const auto& [target, message] : cases) {
    try {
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
    if (stick->IsHeld() && stick->Vertical() > 0.9f) ++heldFrames, seenVertical = stick->Vertical();
  });
  driver.Stick(0, 1, 1.0);
  EXPECT_NEAR(seenVertical, 1, 1e-4);
  EXPECT_EQ(heldFrames, 30);
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(SceneDriverTest, ScriptRunsLineByLineAndNamesTheFailingLine) {
  AutomationScript::Run(driver, "# start the game\nwait 2\n\nclick StartButton\nwait 1\nexpect-scene Test/Next\n");
  EXPECT_EQ(starts, 1);
  const std::vector<std::pair<std::string, std::string>> failures = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"click Missing\n", "line 1: no active object named 'Missing'"},
      {"wait\n", "line 1: usage: wait FRAMES"},
      {"wait x\n", "line 1: 'x' is not a frame count"},
      {"stick 2 0 1\n", "line 1: stick values must lie in -1..1"},
      {"key nokey\n", "line 1: unknown key 'nokey'"},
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
  AutomationScript::Run(driver, "quit\nclick Missing\n");
  EXPECT_TRUE(runtime.QuitRequested());
}

}  // namespace
}  // namespace engine
