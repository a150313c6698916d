// What one frame of a Minesweeper game in progress costs: a level-ten board with opened areas and
// a flag, the clock running, headless and drawn offscreen (each frame finished before the next),
// and what laying a fresh game scene costs (the restart). "allocs/frame" counts operator new
// calls (every thread) per frame once the screen has settled.
#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Scenes/MineSweeperScenes.h"
#include "MineSweeper/Tile.h"
#include "bench/Support/FrameBench.h"
#include "tests/Support/CountingAllocator.h"

namespace {

struct GameInProgress : benchsupport::BenchRuntime {
  explicit GameInProgress(bool rendered) : BenchRuntime("minesweeper", rendered) {
    minesweeper::RegisterMineSweeperScenes(*runtime);
    minesweeper::MineSweeperGameSettings::Instance()->SetLevel(10);
    engine::Random::InitState(8);
    runtime->LoadScene(minesweeper::GameScenePath);
    runtime->StepFrames(3);
    auto& board = *runtime->FindObjectOfType<minesweeper::MinePuzzleBoard>();
    const minesweeper::MineField& field = board.Field();
    int opened = 0;
    for (int x = 0; x < field.Width() && opened < 4; ++x) {
      for (int y = 0; y < field.Height() && opened < 4; ++y) {
        if (field.Cell(x, y).isMine || field.Cell(x, y).isVisited) continue;
        board.GetTile(x, y)->OnTouchReleased();
        ++opened;
      }
    }
    // Two seconds for the first pictures of every text.
    runtime->StepFrames(60);
  }
};

void RunFrames(benchmark::State& state, bool rendered) {
  GameInProgress game(rendered);
  benchsupport::MeasureFrames(state, game);
}

void BM_HeadlessMineSweeperFrame(benchmark::State& state) {
  RunFrames(state, false);
}
BENCHMARK(BM_HeadlessMineSweeperFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderedMineSweeperFrame(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_RenderedMineSweeperFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame that replaces a finished game with a fresh level-ten board, headless.
void BM_MineSweeperRestartFrame(benchmark::State& state) {
  GameInProgress game(false);
  for (auto _ : state) {
    game.runtime->LoadScene(minesweeper::GameScenePath);
    game.runtime->Step();
  }
}
BENCHMARK(BM_MineSweeperRestartFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
