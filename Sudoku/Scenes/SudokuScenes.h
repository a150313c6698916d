#pragma once
/// The Sudoku scene, entered from its gate in the town: "Sudoku/Scenes/Main".
namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace sudoku {

inline constexpr const char* MainScenePath = "Sudoku/Scenes/Main";

/// Registers the Sudoku scenes with the runtime.
void RegisterSudokuScenes(engine::Runtime& runtime);

namespace scenes {
void BuildMain(engine::Scene& scene);
}

}  // namespace sudoku
