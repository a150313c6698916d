#include "App/SceneCatalog.h"

#include "App/MiniGamePlaceholders.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Gallery/GalleryScene.h"
#include "Engine/Render/TextureLoader.h"
#include "Engine/Resources/Resources.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Sudoku/Scenes/SudokuScenes.h"

namespace app {

namespace {
constexpr const char* PlaceholderScene = "App/Scenes/Empty";
}

void RegisterGame(engine::Runtime& runtime) {
  // Pictures from files first: loaders registered later (the game's own, made in code) are asked
  // before it.
  engine::RegisterTextureLoader(engine::Resources::Registry());
  // Until the game's own boot scene exists, an empty scene keeps the loop honest.
  runtime.Scenes().Register(PlaceholderScene, [](engine::Scene&) { engine::GameObject::Create("Main Camera"); });
  engine::GalleryScene::Register(runtime.Scenes());
  larkmoor::RegisterLarkmoor(runtime);
  sudoku::RegisterSudokuScenes(runtime);
  minesweeper::RegisterMineSweeperScenes(runtime);
  gomoku::RegisterGomokuScenes(runtime);
  reversi::RegisterReversiScenes(runtime);
  // Last: only the entries no mini-game has registered get a stand-in.
  RegisterMiniGamePlaceholders(runtime);
}

std::string BootScenePath(engine::Runtime& runtime) {
  for (const char* candidate : {"Larkmoor/Scenes/Boot"}) {
    if (runtime.Scenes().Find(candidate)) return candidate;
  }
  return PlaceholderScene;
}

}  // namespace app
