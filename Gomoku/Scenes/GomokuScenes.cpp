/*
 * Ties each Gomoku scene path to the function that builds it, so the runtime can open these scenes
 * by path.
 */
#include "Gomoku/Scenes/GomokuScenes.h"

#include "Engine/Core/Runtime.h"

namespace gomoku {

void RegisterGomokuScenes(engine::Runtime& runtime) {
  auto& scenes = runtime.Scenes();
  scenes.Register(BootScenePath, scenes::BuildBoot);
  scenes.Register(TitleScenePath, scenes::BuildTitle);
  scenes.Register(GameSettingsScenePath, scenes::BuildGameSettings);
  scenes.Register(MainScenePath, scenes::BuildMain);
}

}  // namespace gomoku
