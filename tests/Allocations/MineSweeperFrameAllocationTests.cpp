// A Minesweeper game in progress allocates nothing per frame once settled: the clock changes its
// text once a second without building strings in between, and the board, its camera and the
// screen keep their lists.
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "tests/Support/CountingAllocator.h"
#include "tests/Support/TempFolder.h"

namespace {

TEST(MineSweeperFrame, ARunningGameAllocatesNothing) {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
  minesweeper::RegisterMineSweeperScenes(runtime);
  minesweeper::MineSweeperGameSettings::Instance()->SetLevel(10);
  runtime.LoadScene(minesweeper::GameScenePath);
  runtime.StepSeconds(3);

  const std::uint64_t before = testsupport::AllocationCount();
  runtime.StepSeconds(5);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u) << "allocations in 150 frames of a game";
}

}  // namespace
