#pragma once
/// The Gomoku scenes: the boot scene, the title (the town's Gomoku gate opens it), the settings
/// scene and the match (see docs/Gomoku.md).
#include "Gomoku/Scenes/GomokuScenePaths.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace gomoku {

/// Registers the Gomoku scenes with the runtime.
void RegisterGomokuScenes(engine::Runtime& runtime);

namespace scenes {
void BuildBoot(engine::Scene& scene);
void BuildTitle(engine::Scene& scene);
void BuildGameSettings(engine::Scene& scene);
void BuildMain(engine::Scene& scene);
}  // namespace scenes

}  // namespace gomoku
