// The Gomoku title: the game's name over a small wooden board with a won line on it, Start,
// Continue (while a match is suspended) with its confirmation, and the way back to the town.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gomoku/Common/GomokuUi.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Scenes/ScenePieces.h"
#include "Gomoku/Stage.h"
#include "Gomoku/Title/TitlePresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"

namespace gomoku::scenes {
namespace {

using engine::ButtonStyle;
using engine::UiTheme;

/// The title's picture: a board with black's five in a row and white's stones around it.
void TitleBoard(engine::Transform& canvas) {
  // Distance between neighbouring points, shared by the drawn board and the stone offsets; if the
  // two differed, the stones would sit off the points. With 15 points a side, 14 gaps of 42 span
  // 588, inside the board's 660.
  constexpr float Pitch = 42;
  engine::Image* wood = ui::WoodBoard(canvas, "TitleBoard", {0.5f, 0.5f}, {0, 90}, 660, Pitch);
  struct Placed {
    int x, y;
    bool black;
  };
  // Board coordinates from 0 to 14. The first row is the winning diagonal from (4, 4) to (8, 8);
  // the rest brings the count to seven stones of each colour.
  const Placed stones[] = {{4, 4, true},  {5, 5, true},   {6, 6, true},  {7, 7, true},  {8, 8, true},
                           {5, 4, false}, {6, 5, false},  {8, 7, false}, {7, 9, false}, {9, 8, false},
                           {6, 8, true},  {10, 7, false}, {7, 5, true},  {4, 6, false}};
  for (const Placed& stone : stones) {
    // Offsets are measured from the centre point 7, since the stones are anchored at the middle of
    // the wood: (4, 4) lands at (-126, -126) and (8, 8) at (42, 42). At 0.92 of the pitch a stone
    // measures 38.64, a little less than the distance to its neighbour.
    ui::Stone(wood->GetTransform(), "Stone", stone.black, {0.5f, 0.5f},
              {static_cast<float>(stone.x - StageCenter) * Pitch, static_cast<float>(stone.y - StageCenter) * Pitch},
              Pitch * 0.92f);
  }
}

}  // namespace

void BuildTitle(engine::Scene& scene) {
  SceneBase base = BeginScene();
  Localize& localize = *base.localize;
  engine::Transform& canvas = base.canvas->GetTransform();

  auto* name = ui::Label(canvas, "Title", localize, "GameName", UiTheme::TitleSize * 1.6f, {0.5f, 1}, {0, -190},
                         {1000, 180}, UiTheme::Navy, true);
  name->SetDropShadow(true);
  ui::Label(canvas, "Subtitle", localize, "TitleSubtitle", UiTheme::BodySize, {0.5f, 1}, {0, -370}, {1000, 70},
            UiTheme::NavySoft);
  TitleBoard(canvas);

  // Awake adds click handlers just to the buttons already set, so the references below have to be
  // filled in before it runs.
  auto* presenter = engine::GameObject::Create("TitlePresenter")->AddComponent<TitlePresenter>();
  presenter->_startButton = ui::Button(canvas, "StartButton", localize, "Start", {0.5f, 0}, {0, 400}, {660, 180});
  presenter->_continueButton = ui::Button(canvas, "ContinueButton", localize, "Continue", {0.5f, 0}, {0, 200},
                                          {660, 150}, ButtonStyle::Secondary);
  shared::ReturnSchoolPlacement placement;
  placement.caption = localize.GetText("Town");
  placement.loadingCaption = localize.GetText("BackToTown");
  shared::AddReturnSchoolControl(canvas, placement);

  auto* dialogCanvas = engine::UiBuilder::CreateCanvas("DialogCanvas", 40);
  // Filled in by ui::Window, so the dialog's caption and buttons can be added only after that
  // call.
  engine::Transform* panel = nullptr;
  presenter->_continueDialog.root = ui::Window(dialogCanvas->GetTransform(), "ContinueDialog", {880, 600}, panel);
  auto* caption = ui::Label(*panel, "Caption", localize, "ConfirmNewGame", UiTheme::BodySize, {0.5f, 1}, {0, -60},
                            {780, 300}, UiTheme::Navy, true);
  caption->SetLineSpacing(1.15f);
  // The two buttons are 350 wide and placed 390 apart, which leaves 40 between them.
  presenter->_continueDialog.yesButton =
      ui::Button(*panel, "YesButton", localize, "Yes", {0.5f, 0}, {-195, 60}, {350, 140});
  presenter->_continueDialog.noButton =
      ui::Button(*panel, "NoButton", localize, "No", {0.5f, 0}, {195, 60}, {350, 140}, ButtonStyle::Secondary);

  inject::InstallScene(scene, {InstallGomokuServices});
}

}  // namespace gomoku::scenes
