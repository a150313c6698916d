#pragma once
/// The Reversi scenes, entered from the Reversi gate in the town at the title.
namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace reversi {

inline constexpr const char* BootScenePath = "Reversi/Scenes/ReversiBoot";
inline constexpr const char* TitleScenePath = "Reversi/Scenes/ReversiTitle";
inline constexpr const char* GameSettingsScenePath = "Reversi/Scenes/GameSettings";
inline constexpr const char* MainScenePath = "Reversi/Scenes/Main";
inline constexpr const char* SupportScenePath = "Reversi/Scenes/SupportScene";

/// Registers the Reversi scenes (and the shared dialog's template) with the runtime.
void RegisterReversiScenes(engine::Runtime& runtime);

namespace scenes {
void BuildBoot(engine::Scene& scene);
void BuildTitle(engine::Scene& scene);
void BuildGameSettings(engine::Scene& scene);
void BuildMain(engine::Scene& scene);
void BuildSupport(engine::Scene& scene);
}  // namespace scenes

}  // namespace reversi
