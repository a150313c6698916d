/*
 * Draws a fixed minefield through the real renderer into an offscreen window and checks cell
 * colours in the pixels read back. SetUp builds window, runtime, camera and board in that order. A
 * test then touches tiles directly, steps the runtime for a new frame and samples the centre of a
 * cell, so a touch shows in the colours only after the next step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/Tile.h"

namespace minesweeper {
namespace {

// A level-ten board drawn offscreen through the real renderer.
class BoardPixels : public ::testing::Test {
 protected:
  // The window, the runtime and the index sum in PixelAt share this size; a mismatch would sample
  // the wrong pixel.
  static constexpr int Width = 270;
  static constexpr int Height = 480;

  void SetUp() override {
    window =
        engine::Window::Open({.title = "mines", .width = Width, .height = Height, .offscreen = true, .vsync = false});
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.screenWidth = Width, .screenHeight = Height});
    engine::Renderer::Attach(*runtime, *window).SetPresentEnabled(false);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -12});
    camera = eye->AddComponent<engine::Camera>();
    board = engine::GameObject::Create("Board")->AddComponent<MinePuzzleBoard>(MineField::FromRows({
        "..........",
        "...*......",
        "......*...",
        "*.........",
        "....*...*.",
        "..........",
        ".*.....*..",
    }));
    // Needed before any test body runs: the tiles and the first frame are read straight
    // afterwards.
    runtime->Step();
  }
  void TearDown() override {
    // The renderer was attached to both objects, so the runtime goes first, while its window still
    // exists.
    runtime.reset();
    window.reset();
  }
  // The colour at the centre of a cell, from the last frame (first row at the top).
  engine::Color CentreOf(int row, int col) const {
    const engine::Vector3 at = camera->WorldToScreenPoint(board->GetTile(row, col)->GetTransform().Position());
    return PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  engine::Color PixelAt(int x, int y) const {
    const std::vector<std::uint8_t> rgba = engine::Renderer::Current()->ReadPixels();
    // Screen y grows upwards but the rows start at the top, so y = 0 reads row 479 and y = 479
    // reads row 0. Each pixel takes four bytes.
    const auto i = (static_cast<std::size_t>(Height - 1 - y) * Width + static_cast<std::size_t>(x)) * 4;
    const auto channel = [&](std::size_t c) { return static_cast<float>(rgba[i + c]) / 255.0f; };
    return {channel(0), channel(1), channel(2), 1};
  }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Runtime> runtime;
  engine::Camera* camera = nullptr;
  MinePuzzleBoard* board = nullptr;
};

TEST_F(BoardPixels, CoveredCellsAreSkyBlueAndOpenedOnesCream) {
  const engine::Color covered = CentreOf(0, 0);
  EXPECT_GT(covered.b, covered.r + 0.25f) << covered.r << " " << covered.g << " " << covered.b;
  board->GetTile(0, 0)->OnTouchReleased();
  runtime->Step();
  const engine::Color opened = CentreOf(0, 0);
  EXPECT_GT(opened.r, 0.9f);
  EXPECT_GT(opened.r, opened.b + 0.05f);
  // Every cell of the flooded corner shows its picture, the far ones stay covered.
  const engine::Color stillCovered = CentreOf(6, 9);
  // Mines at (1,3) and (3,0) ring the fill from (0,0) with numbers, so it stops far from (6,9).
  EXPECT_GT(stillCovered.b, stillCovered.r + 0.25f);
  // Runs only when the variable is set: it flags the mine at (3,0), opens the one at (6,1) to
  // lose, and captures that final frame.
  if (const char* shot = std::getenv("LARKMOOR_MINES_SHOT")) {
    MineSweeperGameManager::Instance()->SetFlagMode(true);
    board->GetTile(3, 0)->OnTouchReleased();
    MineSweeperGameManager::Instance()->SetFlagMode(false);
    board->GetTile(6, 1)->OnTouchReleased();
    engine::Renderer::Current()->RequestCapture(shot);
    runtime->Step();
  }
}

}  // namespace
}  // namespace minesweeper
