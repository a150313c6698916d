/*
 * Builds the start of a Gomoku scene and registers the process-wide Gomoku objects for injection.
 * BeginScene creates new objects on each call and hands back the two that a scene description goes
 * on using, the text lookup and the canvas. InstallGomokuServices takes its instances from global
 * accessors and binds those, instead of building objects of its own.
 */
#include "Gomoku/Scenes/ScenePieces.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "Gomoku/Common/GomokuComputer.h"
#include "Gomoku/Common/GomokuUi.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "Gomoku/Sound/GomokuSoundManager.h"

namespace gomoku::scenes {

SceneBase BeginScene() {
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::UiTheme::Sky);
  SceneBase base;
  base.localize = engine::GameObject::Create("Localize")->AddComponent<Localize>();
  base.canvas = engine::UiBuilder::CreateCanvas("Canvas");
  ui::Backdrop(base.canvas->GetTransform());
  return base;
}

void InstallGomokuServices(inject::Container& container) {
  GomokuSoundManager& sound = *GomokuSoundManager::Instance();
  // Bound both as the class and as the interface, so either request reaches the same object.
  container.Bind<GomokuSoundManager>().FromInstance(sound);
  container.Bind<ISoundPlayer>().FromInstance(sound);
  GomokuGameSettings& settings = *GomokuGameSettings::Instance();
  container.Bind<GomokuGameSettings>().FromInstance(settings);
  container.Bind<IGameSettings>().FromInstance(settings);
  container.Bind<GomokuSaveDataManager>().FromInstance(*GomokuSaveDataManager::Instance());
  container.Bind<GomokuAI>().FromInstance(GomokuComputer::Current().AI());
}

}  // namespace gomoku::scenes
