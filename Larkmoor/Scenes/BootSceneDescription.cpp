// The boot scene: the game's name over the sky and the loading bar while the title loads.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/Loading/LoadingScenePresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Scenes/ScenePieces.h"

namespace larkmoor::scenes {

using engine::UiTheme;

// Works from the backdrop forward, and wires the presenter last because its view needs the
// finished panel and slider.
void BuildBoot(engine::Scene&) {
  MainCamera({0, 1, -10}, {0, 1, 0});
  SoundPlayer();
  auto* canvas = ui::Canvas("Canvas");
  auto* sky = ui::Fill(canvas->GetTransform(), "Background")->AddComponent<engine::Image>(UiTheme::Sky);
  sky->SetGradientBottom(UiTheme::Cream);
  // The sky fills the whole canvas, so it must not catch touches itself.
  sky->SetRaycastTarget(false);

  auto* title = ui::Element(canvas->GetTransform(), "Logo", {0.5f, 0.62f}, {0, 0}, {980, 260});
  auto* name = ui::Label(title->GetTransform(), "Title", "Larkmoor", UiTheme::TitleSize * 1.9f, UiTheme::Navy);
  name->SetBold(true);
  name->SetDropShadow(true);
  // Shares the logo's anchor and differs only by its offset, so the two keep their distance
  // whatever the screen's height.
  auto* tagline = ui::Element(canvas->GetTransform(), "Tagline", {0.5f, 0.62f}, {0, -190}, {900, 80});
  ui::Label(tagline->GetTransform(), "Text", "A town round a school", UiTheme::BodySize, UiTheme::NavySoft);

  auto* loading = ui::Element(canvas->GetTransform(), "LoadingUi", {0.5f, 0.18f}, {0, 0}, {760, 220});
  ui::Panel(*loading);
  // The caption hangs from the panel's top edge (anchor y 1, offset -34) and the bar stands on its
  // bottom edge (anchor y 0, offset 46), so a change to the panel's height moves them apart or
  // together.
  auto* caption = ui::Element(loading->GetTransform(), "Caption", {0.5f, 1}, {0, -34}, {700, 80});
  ui::Label(caption->GetTransform(), "Text", "Loading", UiTheme::BodySize)->SetBold(true);
  auto* slider = ui::ProgressBar(loading->GetTransform(), "Slider", {0.5f, 0}, {0, 46}, {640, 48});
  // Starts hidden; the view below keeps hold of it so that it can be shown later.
  loading->SetActive(false);

  auto* view = canvas->AddComponent<LoadingSceneView>();
  view->LoadingUi = loading;
  view->Slider = slider;
  auto* boot = engine::GameObject::Create("BootScene");
  boot->AddComponent<BootScene>();
  // The view sits on the canvas, not on this object, so the presenter could not find it among its
  // own components and is handed it here.
  boot->AddComponent<LoadingScenePresenter>()->_view = view;
}

}  // namespace larkmoor::scenes
