#include "Larkmoor/Scenes/LarkmoorScenes.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "FennickFramework/Ad/AdMobInitializer.h"
#include "FennickFramework/FennickFramework.h"
#include "Larkmoor/Art/ArtRegistry.h"
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"
#include "Larkmoor/Otherworld/EnemyTasks.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Title/TitleSceneInstaller.h"
#include "Packages/BehaviorTree/TaskRegistry.h"
#include "Packages/Injection/SceneContext.h"

namespace larkmoor {

void RegisterLarkmoor(engine::Runtime& runtime) {
  auto& scenes = runtime.Scenes();
  scenes.Register(BootScenePath, scenes::BuildBoot);
  scenes.Register(TitleScenePath, scenes::BuildTitle);
  scenes.Register(InGameScenePath, scenes::BuildInGame);
  scenes.Register(OtherworldScenePath, scenes::BuildOtherworld);
  runtime.GetService<inject::ProjectContext>().AddInstaller(CityProjectInstaller{});
  RegisterArt(runtime);
  fennick::RegisterFennickFramework(runtime);
  fennick::AdMobInitializer::Initialize();
  runtime.GetService<engine::ResourceRegistry>().RegisterPrefab(NPCHUDPresenter::Path, NPCHUDPresenter::Build);
  RegisterEnemyTasks(runtime.GetService<bt::TaskRegistry>());
}

}  // namespace larkmoor
