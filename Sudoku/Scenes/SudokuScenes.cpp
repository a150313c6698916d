/*
 * Registers the function that builds the Sudoku scene under its path.
 */
#include "Sudoku/Scenes/SudokuScenes.h"

#include "Engine/Core/Runtime.h"

namespace sudoku {

void RegisterSudokuScenes(engine::Runtime& runtime) {
  runtime.Scenes().Register(MainScenePath, scenes::BuildMain);
}

}  // namespace sudoku
