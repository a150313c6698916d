#pragma once
/// The town game's scenes, prefabs and project bindings, registered with a runtime.
namespace engine {
class Runtime;
}

namespace larkmoor {

inline constexpr const char* BootScenePath = "Larkmoor/Scenes/Boot";
inline constexpr const char* TitleScenePath = "Larkmoor/Scenes/Title";
inline constexpr const char* InGameScenePath = "Larkmoor/Scenes/InGame";
inline constexpr const char* OtherworldScenePath = "Larkmoor/Scenes/Otherworld";

void RegisterLarkmoor(engine::Runtime& runtime);

}  // namespace larkmoor
