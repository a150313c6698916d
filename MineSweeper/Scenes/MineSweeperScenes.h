#pragma once
/// The Minesweeper scenes, entered from their gate in the town: the top screen
/// "MineSweeper/Scenes/Top", the level choice "MineSweeper/Scenes/GameSettings" and the game
/// "MineSweeper/Scenes/Game".
#include "MineSweeper/MineSweeperConstants.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace minesweeper {

/// Registers the three scenes (and the model loader their art needs) with the runtime.
void RegisterMineSweeperScenes(engine::Runtime& runtime);

namespace scenes {
void BuildTop(engine::Scene& scene);
void BuildGameSettings(engine::Scene& scene);
void BuildGame(engine::Scene& scene);
}  // namespace scenes

}  // namespace minesweeper
