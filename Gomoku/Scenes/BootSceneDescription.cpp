// The Gomoku boot scene: the game's name and a loading bar while the title loads.
#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Gomoku/Common/GomokuUi.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Scenes/ScenePieces.h"
#include "Gomoku/Title/BootPresenter.h"
#include "Packages/Injection/SceneContext.h"

namespace gomoku::scenes {

// Builds the loading card and its bar, then gives the bar to BootPresenter as _progress. Nothing
// here moves the bar.
void BuildBoot(engine::Scene& scene) {
  SceneBase base = BeginScene();
  engine::Transform& canvas = base.canvas->GetTransform();
  auto* card = engine::UiBuilder::CreatePanel(canvas, "LoadingUi", {0.5f, 0.5f}, {0, 0}, {760, 340});
  ui::Label(card->GetTransform(), "Title", *base.localize, "GameName", engine::UiTheme::TitleSize, {0.5f, 1}, {0, -50},
            {700, 110}, engine::UiTheme::Navy, true);
  ui::Label(card->GetTransform(), "Caption", *base.localize, "Loading", engine::UiTheme::CaptionSize, {0.5f, 1},
            {0, -160}, {700, 60}, engine::UiTheme::NavySoft);
  auto* slider = engine::UiBuilder::CreateSlider(card->GetTransform(), "Slider", {0.5f, 0}, {0, 60}, {640, 56});
  // The bar runs from 0 to 1, so a load that is half done is 0.5.
  slider->SetRange(0, 1);
  slider->SetValueWithoutNotify(0);
  // The bar is for display alone, so it takes no input and shows no handle to drag.
  slider->SetInteractable(false);
  slider->SetHandleVisible(false);
  engine::GameObject::Create("Boot")->AddComponent<BootPresenter>()->_progress = slider;
  // Installed last, when BootPresenter is already in place and its slider is set.
  inject::InstallScene(scene, {InstallGomokuServices});
}

}  // namespace gomoku::scenes
