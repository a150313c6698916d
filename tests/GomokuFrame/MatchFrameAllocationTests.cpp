// Once a match has settled, its frames allocate nothing, whether the board waits for a tap or
// the result is counting down: the 225 stone buttons, the markers and the panels keep what they
// have. Counted with a replaced operator new, so this is a program of its own.
#include <gtest/gtest.h>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "FennickFramework/Ad/AdMobInitializer.h"
#include "FennickFramework/FennickFramework.h"
#include "Gomoku/Common/GomokuComputer.h"
#include "Gomoku/Level.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "tests/Support/CountingAllocator.h"
#include "tests/Support/TempFolder.h"

namespace {

TEST(GomokuMatchFrame, ASettledMatchFrameAllocatesNothing) {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
  fennick::RegisterFennickFramework(runtime);
  fennick::AdMobInitializer::Initialize();
  gomoku::RegisterGomokuScenes(runtime);
  // A seeded computer: an unseeded one sometimes takes the point the arrow pad goes to next,
  // and the scripted stone is refused.
  gomoku::GomokuComputer::Current().AI().Seed(2024);
  engine::SceneDriver driver(runtime);
  gomoku::GomokuGameSettings::Instance()->SetShowHint(true);
  runtime.LoadScene(gomoku::MainScenePath);
  driver.StepFrames(3);
  // A few stones through the arrow pad, the computer answering, the hint following.
  for (int move = 0; move < 4; ++move) {
    driver.Click(move % 2 == 0 ? "UpButton" : "RightButton");
    driver.Click("PlaceButton");
  }
  ASSERT_GE(runtime.FindObjectOfType<gomoku::Level>()->UndoStack().size(), 6u);
  driver.StepSeconds(2);

  std::uint64_t before = testsupport::AllocationCount();
  driver.StepSeconds(5);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "allocations in 150 frames of a match in progress";

  // The result: frames while the window waits and after it has opened.
  gomoku::Level& level = *runtime.FindObjectOfType<gomoku::Level>();
  level.SetGameResult(gomoku::GameResult::BlackWin);
  driver.StepSeconds(3);
  before = testsupport::AllocationCount();
  driver.StepSeconds(2);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "allocations in 60 frames of the result";
}

}  // namespace
