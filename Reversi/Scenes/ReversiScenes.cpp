/*
 * Ties each scene path to the function that builds the scene, so the runtime can find a builder by
 * path, and then has the shared framework add its own registrations.
 */
#include "Reversi/Scenes/ReversiScenes.h"

#include "Engine/Core/Runtime.h"
#include "FennickFramework/FennickFramework.h"

namespace reversi {

void RegisterReversiScenes(engine::Runtime& runtime) {
  auto& scenes = runtime.Scenes();
  scenes.Register(BootScenePath, scenes::BuildBoot);
  scenes.Register(TitleScenePath, scenes::BuildTitle);
  scenes.Register(GameSettingsScenePath, scenes::BuildGameSettings);
  scenes.Register(MainScenePath, scenes::BuildMain);
  scenes.Register(SupportScenePath, scenes::BuildSupport);
  fennick::RegisterFennickFramework(runtime);
}

}  // namespace reversi
