// The Reversi boot and title scenes: the title over the table with the board, the two start
// buttons (against the computer, against a person), the support page and the way back to town.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Scenes/ReversiRoom.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Reversi/Scenes/ReversiUi.h"
#include "Reversi/Title/ReversiTitlePresenter.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"

namespace reversi::scenes {

using engine::ButtonStyle;
using engine::UiBuilder;
using engine::UiTheme;

void BuildBoot(engine::Scene&) {
  // The boot scene needs no canvas: ReversiBoot asks for the title scene in its first Update.
  MainCamera({0, 10, -10}, {45, 0, 0});
  SoundPlayer();
  engine::GameObject::Create("ReversiBoot")->AddComponent<ReversiBoot>();
}

void BuildTitle(engine::Scene&) {
  Room(RoomView::Title);
  SoundPlayer();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  // The presenter sits on an object of its own beside the canvas. Its Start sets the pictures and
  // hooks up the buttons, so the fields assigned below must be filled before it runs.
  auto* presenter = engine::GameObject::Create("TitleScenePresenter")->AddComponent<ReversiTitlePresenter>();

  shared::ReturnSchoolPlacement back;
  // Only the two captions are set; the rest of the placement keeps its defaults.
  back.caption = InLanguage("Town", "まちへ");
  back.loadingCaption = InLanguage("Back to town...", "まちへもどります…");
  shared::AddReturnSchoolControl(screen, back);
  Label(screen, "Title", "Reversi", UiTheme::TitleSize * 1.7f, {0.5f, 1}, {0, -250}, {1000, 190}, UiTheme::Navy, true);
  Label(screen, "Subtitle", InLanguage("Corner them, flip them all", "はさんで、ひっくり返そう"), UiTheme::BodySize,
        {0.5f, 1}, {0, -440}, {1000, 80}, UiTheme::NavySoft, true);

  // One pointer serves both start buttons. Each PictureButton call overwrites it, so it must be
  // copied into the presenter before the next call.
  engine::Image* face = nullptr;
  presenter->_vsComputerButton = PictureButton(screen, "VsComputerButton", {0.5f, 0}, {0, 560}, {800, 220}, face);
  presenter->_vsComputerImage = face;
  // Both start buttons are measured up from the bottom edge: at 560 and 300 with a height of 220,
  // they leave 40 between them.
  presenter->_vsPersonButton = PictureButton(screen, "VsPersonButton", {0.5f, 0}, {0, 300}, {800, 220}, face);
  presenter->_vsPersonImage = face;
  // Anchored to the top right corner, so both offsets are negative to bring the button into the
  // screen.
  presenter->_supportButton = TextButton(screen, "SupportButton", InLanguage("Support", "サポート"), {1, 1}, {-40, -40},
                                         {260, 120}, ButtonStyle::Secondary);
}

}  // namespace reversi::scenes
