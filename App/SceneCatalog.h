#pragma once
/// Every scene and prefab of the game, registered with a runtime, and the first scene to load.
#include <string>

namespace engine {
class Runtime;
}

namespace app {

void RegisterGame(engine::Runtime& runtime);
/// The scene a normal start begins with.
std::string BootScenePath(engine::Runtime& runtime);

}  // namespace app
