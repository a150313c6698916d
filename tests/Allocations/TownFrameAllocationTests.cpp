// Once the town has loaded and settled, a frame allocates nothing: every system keeps its lists
// from frame to frame. Counted with a replaced operator new, so this is a program of its own.
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "tests/Support/CountingAllocator.h"
#include "tests/Support/TempFolder.h"

namespace {

TEST(TownFrame, ASettledFrameAllocatesNothing) {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
  larkmoor::RegisterLarkmoor(runtime);
  runtime.LoadScene(larkmoor::TitleScenePath);
  runtime.StepFrames(2);
  runtime.LoadScene(larkmoor::InGameScenePath);
  runtime.StepFrames(5);
  // The player runs in a circle, so movement, physics and animation work every frame; the
  // first laps let every list reach the size it keeps.
  engine::Input::SimulateKeyDown(engine::Key::W);
  engine::Input::SimulateKeyDown(engine::Key::D);
  runtime.StepSeconds(10);

  const std::uint64_t before = testsupport::AllocationCount();
  runtime.StepSeconds(5);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "allocations in 150 frames of the town";
}

TEST(TitleFrame, ASettledTitleAllocatesNothingWhileTheHeaderLooksAtTheMoneyEverySecond) {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
  larkmoor::RegisterLarkmoor(runtime);
  runtime.LoadScene(larkmoor::TitleScenePath);
  runtime.StepSeconds(3);

  // Five seconds hold five of the header's looks at the save file; none finds a change.
  const std::uint64_t before = testsupport::AllocationCount();
  runtime.StepSeconds(5);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "allocations in 150 frames of the title";
}

}  // namespace
