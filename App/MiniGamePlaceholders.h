#pragma once
/// A stand-in scene for each mini-game entry that no module has registered yet: the game's name
/// and the way back to the town, so every gate of the town leads somewhere and back.
namespace engine {
class Runtime;
}

namespace app {

/// The scene paths the town's gates lead to.
inline constexpr const char* MiniGameEntryScenes[] = {"Reversi/Scenes/ReversiTitle", "Gomoku/Scenes/Title",
                                                      "MineSweeper/Scenes/Top", "Sudoku/Scenes/Main"};

/// Registers a stand-in under every entry path that is still free.
void RegisterMiniGamePlaceholders(engine::Runtime& runtime);

}  // namespace app
