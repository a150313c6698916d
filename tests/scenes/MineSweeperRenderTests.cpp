// The Minesweeper game drawn offscreen at the phone's size: the cells lie in the dark well of
// their frame on the wooden table, and their rounded corners show the well, not the table.
// With LARKMOOR_MINES_SHOTS=<folder> it also writes the screens a player sees on the way (top,
// how to play, levels, a level 1 and a level 10 game, a pause, a win, a loss) into that folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Screens/BoardCamera.h"
#include "MineSweeper/Tile.h"
#include "Packages/Ads/MobileAds.h"
#include "tests/Support/TempFolder.h"

namespace minesweeper {
namespace {

struct MineSweeperRender : ::testing::Test {
  static constexpr int Width = 540;
  static constexpr int Height = 960;
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Window> window =
      engine::Window::Open({.title = "mines", .width = Width, .height = Height, .offscreen = true, .vsync = false});
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;
  const char* shots = std::getenv("LARKMOOR_MINES_SHOTS");

  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.screenWidth = Width, .screenHeight = Height});
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    engine::Renderer::Attach(*runtime, *window).SetPresentEnabled(false);
    RegisterMineSweeperScenes(*runtime);
    ads::MobileAds::Current().Settings().failure = "No fill";  // restarts go straight on
    driver = std::make_unique<engine::SceneDriver>(*runtime);
    runtime->LoadScene(TopScenePath);
    driver->StepFrames(10);
  }
  void TearDown() override {
    driver.reset();
    runtime.reset();
  }

  void Shot(const std::string& name) {
    if (shots) driver->Screenshot(std::string(shots) + "/" + name);
  }
  std::shared_ptr<engine::Texture> Capture() {
    const auto path = folder / "frame.png";
    EXPECT_TRUE(engine::Renderer::Current()->RenderAndCapture(path.string()));
    return engine::Texture::LoadPng(path.string());
  }
  MinePuzzleBoard& Board() { return *runtime->FindObjectOfType<MinePuzzleBoard>(); }
  void Play(int level, unsigned seed) {
    runtime->LoadScene(GameSettingsScenePath);
    driver->StepFrames(2);
    engine::Random::InitState(seed);
    driver->Click("LevelButton_" + std::to_string(level));
    driver->StepFrames(10);
  }
  std::string TileName(int x, int y) { return "Tile_" + std::to_string(x) + "_" + std::to_string(y); }
  /// Opens the first `count` safe cells still covered (all of them when count is negative).
  void OpenSafe(int count) {
    const MineField& field = Board().Field();
    for (int x = 0; x < field.Width(); ++x) {
      for (int y = 0; y < field.Height(); ++y) {
        if (count == 0) return;
        if (field.Cell(x, y).isMine || field.Cell(x, y).isVisited) continue;
        driver->Click(TileName(x, y));
        --count;
      }
    }
  }
  std::pair<int, int> AMine() {
    const MineField& field = Board().Field();
    for (int x = 0; x < field.Width(); ++x) {
      for (int y = 0; y < field.Height(); ++y) {
        if (field.Cell(x, y).isMine) return {x, y};
      }
    }
    return {-1, -1};
  }
  /// The colour on the screen at a point of a cell's square, (0, 0) its centre, 0.5 its edge.
  engine::Color AtCell(const engine::Texture& frame, int x, int y, float du, float dv) {
    const float cell = runtime->FindObjectOfType<BoardCamera>()->CellPixels();
    const engine::Vector3 at =
        engine::Camera::Main()->WorldToScreenPoint(Board().GetTile(x, y)->GetTransform().Position());
    return frame.GetPixel(static_cast<int>(at.x + du * cell), Height - 1 - static_cast<int>(at.y + dv * cell));
  }
};

TEST_F(MineSweeperRender, CoveredCellsLieInTheFramesDarkWellOnTheWoodenTable) {
  Shot("top.png");
  if (shots) {
    driver->Click("HowToPlay");
    driver->StepFrames(10);
    Shot("howtoplay.png");
    driver->Click("HtpClose");
  }
  driver->Click("NewGame");
  driver->StepFrames(10);
  Shot("levels.png");
  Play(1, 5);
  OpenSafe(1);
  driver->StepFrames(10);
  Shot("level1.png");

  Play(10, 8);
  OpenSafe(4);
  driver->Click("FlagOff");
  driver->Click(TileName(AMine().first, AMine().second));
  driver->StepFrames(10);
  Shot("level10.png");
  const auto frame = Capture();
  ASSERT_TRUE(frame);
  int cx = 0, cy = 0;
  while (Board().Field().Cell(cx, cy).isVisited || Board().Field().Cell(cx, cy).isFlagged) {
    cy = (cy + 1) % 10;
    cx += cy == 0 ? 1 : 0;
  }
  const engine::Color centre = AtCell(*frame, cx, cy, 0, 0);
  EXPECT_GT(centre.b, centre.r + 0.25f) << "a covered cell is sky blue";
  const engine::Color corner = AtCell(*frame, cx, cy, 0.47f, 0.47f);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.8f) << "the rounded corner shows the navy well, not the wood";
  const engine::Color table = frame->GetPixel(4, Height / 2);
  EXPECT_GT(table.r, table.g);
  EXPECT_GT(table.g, table.b) << "beside the frame lies the wooden table";

  if (!shots) return;
  Play(3, 2);
  driver->StepSeconds(12);
  OpenSafe(1);
  driver->Click("PauseButton");
  driver->StepFrames(10);
  Shot("pause.png");
  driver->Click("ResumeButton");
  OpenSafe(-1);
  driver->StepSeconds(1.2);
  Shot("win.png");
  Play(5, 4);
  driver->StepSeconds(7);
  OpenSafe(3);
  driver->Click(TileName(AMine().first, AMine().second));
  driver->StepSeconds(2.2);
  Shot("loss.png");
}

}  // namespace
}  // namespace minesweeper
