// The way back from a mini-game, pressed as a player presses it: one press covers the screen and
// loads the town once.
#include <gtest/gtest.h>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiBuilder.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"
#include "Shared/ReturnSchool/ReturnSchoolPresenter.h"

namespace shared {
namespace {

struct ReturnSchoolFixture : ::testing::Test {
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  int townLoads = 0;

  void SetUp() override {
    runtime.Scenes().Register("Test/MiniGame", [](engine::Scene&) {
      auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
      AddReturnSchoolControl(canvas->GetTransform());
    });
    runtime.Scenes().Register(ReturnSchoolPresenter::TownPath, [this](engine::Scene&) {
      ++townLoads;
      engine::GameObject::Create("Town");
    });
    runtime.LoadScene("Test/MiniGame");
    driver.StepFrames(2);
  }
};

TEST_F(ReturnSchoolFixture, OnePressCoversTheScreenAndLoadsTheTownOnce) {
  EXPECT_FALSE(driver.Exists("TouchGuardLoadingUi"));
  driver.Click("ReturnSchoolButton");
  ASSERT_TRUE(driver.Exists("TouchGuardLoadingUi")) << "the guard shows at once";
  // The guard takes the second press.
  EXPECT_THROW(driver.Click("ReturnSchoolButton"), engine::AutomationError);
  // Waits at most 60 frames and stops as soon as the town is active. If it never comes,
  // ExpectScene below fails instead of the loop hanging.
  for (int i = 0; i < 60 && runtime.ActiveScene().Path() != ReturnSchoolPresenter::TownPath; ++i) driver.StepFrames(1);
  driver.ExpectScene(ReturnSchoolPresenter::TownPath);
  EXPECT_EQ(townLoads, 1);
}

TEST_F(ReturnSchoolFixture, TheBarFollowsTheLoad) {
  auto* presenter = runtime.FindObjectOfType<ReturnSchoolPresenter>();
  ASSERT_NE(presenter, nullptr);
  presenter->LoadNextScene();
  presenter->LoadNextScene();  // ignored while loading
  auto* slider = driver.Find("ReturnSchoolGuard/TouchGuardLoadingUi/LoadingCard/Slider").GetComponent<engine::Slider>();
  // Read before the first stepped frame, so a rise in that frame already counts.
  float last = slider->Value();
  bool rose = false;
  for (int i = 0; i < 60 && runtime.ActiveScene().Path() != ReturnSchoolPresenter::TownPath; ++i) {
    driver.StepFrames(1);
    // The step above may have changed the scene, so this is checked again before the slider, found
    // in the previous scene, is read.
    if (runtime.ActiveScene().Path() == ReturnSchoolPresenter::TownPath) break;
    // One rise between two neighbouring frames is enough, and a later standstill does not clear
    // it: values of 0, 0.4 and 0.4 leave it true.
    rose = rose || slider->Value() > last;
    last = slider->Value();
  }
  EXPECT_TRUE(rose);
  EXPECT_EQ(townLoads, 1);
}

}  // namespace
}  // namespace shared
