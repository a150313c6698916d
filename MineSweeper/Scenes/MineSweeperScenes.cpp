/*
 * Ties each Minesweeper scene path to the function that builds it, and adds the loader without
 * which the game's frame and cursor models could not load.
 */
#include "MineSweeper/Scenes/MineSweeperScenes.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Resources/Resources.h"

namespace minesweeper {

void RegisterMineSweeperScenes(engine::Runtime& runtime) {
  runtime.Scenes().Register(TopScenePath, scenes::BuildTop);
  runtime.Scenes().Register(GameSettingsScenePath, scenes::BuildGameSettings);
  runtime.Scenes().Register(GameScenePath, scenes::BuildGame);
  engine::RegisterModelLoader(engine::Resources::Registry());
}

}  // namespace minesweeper
