/*
 * Hands a runtime what the game consists of: scenes, a project-wide installer, art, framework
 * services, prefabs and enemy tasks. Scenes and prefabs go in as builder functions paired with a
 * path, not as finished objects, so code that wants one asks by the same path constant.
 */
#include "Larkmoor/Scenes/LarkmoorScenes.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "FennickFramework/Ad/AdMobInitializer.h"
#include "FennickFramework/FennickFramework.h"
#include "Larkmoor/Art/ArtRegistry.h"
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"
#include "Larkmoor/Common/Message/MessagePresenter.h"
#include "Larkmoor/InGame/NPC/TalkNPCHUDPresenter.h"
#include "Larkmoor/InGame/Warp/WarpButton.h"
#include "Larkmoor/InGame/Warp/WarpPresenter.h"
#include "Larkmoor/Otherworld/EnemyTasks.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Title/TitleSceneInstaller.h"
#include "Packages/BehaviorTree/TaskRegistry.h"
#include "Packages/Injection/SceneContext.h"

namespace larkmoor {

void RegisterLarkmoor(engine::Runtime& runtime) {
  auto& scenes = runtime.Scenes();
  // The constants are shared through the header. Using them rather than a typed string keeps
  // registering and loading in step.
  scenes.Register(BootScenePath, scenes::BuildBoot);
  scenes.Register(TitleScenePath, scenes::BuildTitle);
  scenes.Register(InGameScenePath, scenes::BuildInGame);
  scenes.Register(OtherworldScenePath, scenes::BuildOtherworld);
  runtime.GetService<inject::ProjectContext>().AddInstaller(CityProjectInstaller{});
  RegisterArt(runtime);
  fennick::RegisterFennickFramework(runtime);
  fennick::AdMobInitializer::Initialize();
  auto& registry = runtime.GetService<engine::ResourceRegistry>();
  registry.RegisterPrefab(NPCHUDPresenter::Path, NPCHUDPresenter::Build);
  registry.RegisterPrefab(TalkNPCHUDPresenter::Path, TalkNPCHUDPresenter::Build);
  registry.RegisterPrefab(GameLogPresenter::ContentPath, GameLogPresenter::BuildContent);
  // Path and builder come from different classes here: the presenter owns the path, the text owns
  // the builder. The warp button below is split the same way.
  registry.RegisterPrefab(MessagePresenter::TemplatePath, MessageText::Build);
  registry.RegisterPrefab(WarpPresenter::ButtonPath, WarpButton::Build);
  RegisterEnemyTasks(runtime.GetService<bt::TaskRegistry>());
}

}  // namespace larkmoor
