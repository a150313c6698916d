/*
 * Tests the path from a pointer press to a changed cell picture. Simulated input goes through the
 * camera to a tile, the tile passes the touch to the board, and the tiles then show the new state
 * of the field. Some tests call the tile's handlers directly to leave the pointer out. Flag mode
 * is held by the game manager, so tests switch it there before touching. The last test builds its
 * own scene to try a custom tile template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/Tile.h"

namespace minesweeper {
namespace {

// A board of the corner layout seen straight on by a camera ten units in front of it.
struct TouchFixture : ::testing::Test {
  engine::Runtime runtime;
  engine::Camera* camera = nullptr;
  MinePuzzleBoard* board = nullptr;

  void SetUp() override {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    board = engine::GameObject::Create("Board")->AddComponent<MinePuzzleBoard>(
        MineField::FromRows({"....", "....", "...*", "..*."}));
    // Gives the board its first frame, so that the tiles exist before a test asks for one.
    runtime.Step();
  }
  // Projects the tile's world position through the camera, so clicks land correctly wherever the
  // layout puts the tile.
  engine::Vector2 ScreenPointOf(int row, int col, engine::Vector2 nudge = {0, 0}) const {
    const engine::Vector3 at = camera->WorldToScreenPoint(board->GetTile(row, col)->GetTransform().Position());
    return {at.x + nudge.x, at.y + nudge.y};
  }
  // Press and release fall in separate frames, each handled by its own step. The pointer is moved
  // before the release, so the release is judged at the new position.
  void Click(engine::Vector2 down, engine::Vector2 up) {
    engine::Input::SimulatePointerDown(down);
    runtime.Step();
    engine::Input::SimulatePointerMove(up);
    engine::Input::SimulatePointerUp(up);
    runtime.Step();
  }
  const engine::TexturePtr& TextureOf(int row, int col) const {
    // Reads what the renderer will draw, not the state of the field, so a tile that was not
    // refreshed would be caught.
    return board->GetTile(row, col)->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTexture();
  }
};

TEST_F(TouchFixture, APressAndReleaseOnACellOpensIt) {
  Click(ScreenPointOf(0, 0), ScreenPointOf(0, 0));
  EXPECT_TRUE(board->GetTile(0, 0)->IsVisited());
  EXPECT_TRUE(board->GetTile(1, 3)->IsVisited());  // through the flood fill
  // (2,2) touches the opened zeros only across a corner, so the fill leaves it covered.
  EXPECT_FALSE(board->GetTile(2, 2)->IsVisited());
}

TEST_F(TouchFixture, ReleasingOverAnotherCellOrAGapDoesNothing) {
  Click(ScreenPointOf(0, 0), ScreenPointOf(0, 1));
  EXPECT_FALSE(board->GetTile(0, 0)->IsVisited());
  EXPECT_FALSE(board->GetTile(0, 1)->IsVisited());
  // Tile centres lie 1.1 apart around the middle, at -1.65, -0.55, 0.55 and 1.65, so zero falls
  // between two tiles.
  EXPECT_EQ(board->TileAtLocalPoint({0.0f, 0.0f}), nullptr);  // the middle of a 4 x 4 board is a gap
  EXPECT_EQ(board->TileAtLocalPoint({-1.65f, -1.65f}), board->GetTile(0, 0));
  // 0.52 from the centre is just past the tile's edge, in the gap before the next tile.
  EXPECT_EQ(board->TileAtLocalPoint({-1.65f + 0.52f, -1.65f}), nullptr);
  EXPECT_EQ(board->TileAtLocalPoint({1.65f, 1.65f}), board->GetTile(3, 3));
  // One more tile would have its centre at 2.75, so this point lies past the end of the grid and
  // must not become an index of 4.
  EXPECT_EQ(board->TileAtLocalPoint({2.9f, 0.55f}), nullptr);
  // Converting a huge or NaN float to int is undefined in C++, so such points have to be turned
  // down before an index is made from them.
  EXPECT_EQ(board->TileAtLocalPoint({1e30f, -1e30f}), nullptr);
  EXPECT_EQ(board->TileAtLocalPoint({std::nanf(""), 0.0f}), nullptr);
  EXPECT_THROW(board->SetTileTemplate(MinePuzzleBoard::DefaultTileTemplate(), 0.0f), std::invalid_argument);
}

TEST_F(TouchFixture, ATouchOverAnOnScreenControlNeverReachesTheCellBeneath) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::GameObject::Create("PauseButton", &canvas->GetTransform());
  // Stretched over the canvas, the control covers every tile, so the click cannot slip past it.
  button->AddComponent<engine::RectTransform>()->Stretch();
  button->AddComponent<engine::Image>();
  runtime.Step();
  Click(ScreenPointOf(0, 0), ScreenPointOf(0, 0));
  EXPECT_FALSE(board->GetTile(0, 0)->IsVisited());
  // The same touch reaches the cell once the control is gone.
  button->SetActive(false);
  runtime.Step();
  Click(ScreenPointOf(0, 0), ScreenPointOf(0, 0));
  EXPECT_TRUE(board->GetTile(0, 0)->IsVisited());
}

TEST_F(TouchFixture, AClickWhoseReleaseLiesOverSomethingElseIsIgnored) {
  engine::GameObject* other = engine::GameObject::Create("Control");
  engine::PointerEventData data;
  // The handler compares the object under the release with the tile's own, so this event is
  // dropped even though it was sent to the tile.
  data.pointerCurrentRaycast = other;
  board->GetTile(0, 0)->OnPointerClick(data);
  EXPECT_FALSE(board->GetTile(0, 0)->IsVisited());
  data.pointerCurrentRaycast = &board->GetTile(0, 0)->GetGameObject();
  board->GetTile(0, 0)->OnPointerClick(data);
  EXPECT_TRUE(board->GetTile(0, 0)->IsVisited());
}

TEST_F(TouchFixture, EachPieceDrawsThePictureOfItsState) {
  const CellTextures& pictures = board->Pictures();
  EXPECT_EQ(TextureOf(0, 0), pictures.For(CellPicture::Covered, false, false));
  // Each tile needs a material of its own; with a shared one, changing a picture would change it
  // on the other tiles too.
  EXPECT_NE(board->GetTile(0, 0)->GetComponent<engine::MeshRenderer>()->GetMaterial(),
            board->GetTile(0, 1)->GetComponent<engine::MeshRenderer>()->GetMaterial());
  MineSweeperGameManager::Instance()->SetFlagMode(true);
  // (3,3) is a safe cell, so this flag is a wrong one and is still shown after the loss at the end
  // of the test.
  board->GetTile(3, 3)->OnTouchReleased();
  EXPECT_EQ(TextureOf(3, 3), pictures.For(CellPicture::Covered, true, false));
  MineSweeperGameManager::Instance()->SetFlagMode(false);
  board->GetTile(0, 0)->OnTouchReleased();
  // (1,2) was never touched itself: the fill opened it, and its tile has to be redrawn as well.
  EXPECT_EQ(TextureOf(1, 2), pictures.For(CellPicture::Number1, false, false));
  EXPECT_EQ(TextureOf(0, 0), pictures.For(CellPicture::Number0, false, false));
  board->GetTile(2, 3)->OnTouchReleased();
  EXPECT_EQ(TextureOf(2, 3), pictures.For(CellPicture::Mine, false, true));
  // The mine that was not touched is revealed with the same picture as the one that was.
  EXPECT_EQ(TextureOf(3, 2), pictures.For(CellPicture::Mine, false, true));
  EXPECT_EQ(TextureOf(3, 3), pictures.For(CellPicture::Covered, true, false));
}

TEST(TileTemplate, ASceneTemplateWithItsOwnFlagPieceKeepsTheFlagOutOfTheCellPicture) {
  engine::Runtime runtime;
  runtime.Scenes().Register("Test/Game", [](engine::Scene&) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<MinePuzzleBoard>(MineField::FromRows({".*"}));
    // The template is set while the scene is being built, before the first step, so the tiles are
    // made from it.
    board->SetTileTemplate(
        [](engine::Transform* parent) {
          engine::GameObject* root = MinePuzzleBoard::DefaultTileTemplate()(parent);
          // Starts from the default tile and gives its flag child a renderer, which lets the flag
          // be drawn as a separate piece.
          root->GetTransform().Find(Tile::FlagChildName)->GetGameObject().AddComponent<engine::MeshRenderer>();
          return root;
        },
        2.0f);
  });
  engine::SceneManager::LoadScene("Test/Game");
  runtime.Step();
  // The board was created inside the scene's builder, so the test has to look it up after the
  // load.
  auto* board = engine::Object::FindObjectOfType<MinePuzzleBoard>();
  ASSERT_NE(board, nullptr);
  EXPECT_FLOAT_EQ(board->TileSize(), 2.0f);
  // The spacing is the tile size plus a 0.1 gap, here 2.1. Two columns lie half of that on either
  // side of the middle, so column 1 is at y = 1.05.
  EXPECT_FLOAT_EQ(board->GetTile(0, 1)->GetTransform().LocalPosition().y, 1.05f);
  Tile& tile = *board->GetTile(0, 1);
  EXPECT_EQ(tile.GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTexture(),
            board->Pictures().For(CellPicture::Covered, false, false));
  MineSweeperGameManager::Instance()->SetFlagMode(true);
  tile.OnTouchReleased();
  EXPECT_TRUE(tile.FlagShown());
  EXPECT_TRUE(tile.GetTransform().Find(Tile::FlagChildName)->GetGameObject().ActiveSelf());
  // The flag now shows on its own child, so the cell keeps the plain covered picture; using the
  // flagged one as well would draw the flag twice.
  EXPECT_EQ(tile.GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTexture(),
            board->Pictures().For(CellPicture::Covered, false, false));
}

}  // namespace
}  // namespace minesweeper
