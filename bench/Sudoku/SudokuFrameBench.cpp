// What one frame of a Sudoku puzzle in progress costs: the game screen with notes and numbers on
// the board and the clock running, headless and drawn offscreen (each frame finished before the
// next). "allocs/frame" counts operator new calls (every thread) per frame once the screen has
// settled; the clock's text is made again only when its second changes.
#include <benchmark/benchmark.h>

#include "Engine/Core/Runtime.h"
#include "Sudoku/Scenes/SudokuScenes.h"
#include "Sudoku/Screens/SudokuScene.h"
#include "bench/Support/FrameBench.h"
#include "tests/Support/CountingAllocator.h"

namespace {

struct PuzzleInProgress : benchsupport::BenchRuntime {
  explicit PuzzleInProgress(bool rendered) : BenchRuntime("sudoku", rendered) {
    sudoku::RegisterSudokuScenes(*runtime);
    runtime->LoadScene(sudoku::MainScenePath);
    runtime->StepFrames(3);
    auto& scene = *runtime->FindObjectOfType<sudoku::SudokuScene>();
    scene.Game().PlayNewGame("easy");
    auto& board = scene.Board();
    const auto puzzle = board.Puzzle();
    int filled = 0;
    for (int cell = 0; cell < sudokupuzzle::CellCount; ++cell) {
      if (puzzle->NumberAt(cell) != 0) continue;
      if (filled++ % 2 == 0) {
        board.PlaceNumber(cell, puzzle->solution[cell]);
      } else {
        for (int n = 1; n <= 9; n += 2) board.ToggleNote(cell, n);
      }
    }
    board.SelectCell(40);
    // Two seconds for the first pictures of every text and digit.
    runtime->StepFrames(60);
  }
};

void RunFrames(benchmark::State& state, bool rendered) {
  PuzzleInProgress game(rendered);
  benchsupport::MeasureFrames(state, game);
}

void BM_HeadlessSudokuFrame(benchmark::State& state) {
  RunFrames(state, false);
}
BENCHMARK(BM_HeadlessSudokuFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderedSudokuFrame(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_RenderedSudokuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
