// What the Reversi match costs the main thread: every frame of the computer's turns at level 10
// over whole games (its search runs on a worker thread behind the one-second timer, so a frame
// should cost what any other frame costs), and a settled frame on the person's turn with its
// allocations. Headless and drawn offscreen (each frame finished before the next).
// "frame_cpu_max_ms" is the slowest frame's main-thread CPU time during the computer's turns,
// "frame_wall_max_ms" the slowest frame by the clock (it includes time the machine gave to others).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/TextureLoader.h"
#include "Engine/Resources/Resources.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "bench/Support/FrameBench.h"
#include "tests/Support/CountingAllocator.h"

namespace {

double WallMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Match : benchsupport::BenchRuntime {
  explicit Match(bool rendered) : BenchRuntime("reversi", rendered) {
    // As on a device: frames go on while the search runs (a headless run would wait for the
    // search on the timer's frame, to keep scripted runs the same).
    runtime->GetService<engine::PlatformSettings>().headless = false;
    engine::RegisterTextureLoader(engine::Resources::Registry());
    reversi::RegisterReversiScenes(*runtime);
  }

  void Start(int level) {
    auto* settings = reversi::ReversiGameSettings::Instance();
    settings->GameMode = reversi::GamePlayMode::PlayerVSAI;
    settings->Level = level;
    runtime->LoadScene(reversi::MainScenePath);
    Frame();
    Frame();
  }
  reversi::ReversiGameManager& Manager() { return *reversi::ReversiGameManager::Instance(); }
  struct Cost {
    double cpu, wall;
  };
  /// One frame, finished; returns its main-thread CPU time and its time by the clock.
  Cost Frame() {
    const double start = ThreadMilliseconds();
    const double wallStart = WallMilliseconds();
    runtime->Step();
    if (Rendered()) glFinish();
    return {ThreadMilliseconds() - start, WallMilliseconds() - wallStart};
  }
};

void ComputerTurns(benchmark::State& state, bool rendered) {
  Match match(rendered);
  double worst = 0, worstWall = 0, sum = 0;
  std::int64_t frames = 0, turns = 0;
  for (auto _ : state) {
    match.Start(10);
    while (!match.Manager().GetBoard().IsEnd()) {
      reversi::ReversiGameManager& manager = match.Manager();
      if (!manager.IsAITurn()) {
        const reversi::Board& board = manager.GetBoard();
        if (board.CanMove()) {
          const reversi::Position move = board.GetMoves().front();
          manager.PlayerClick(move.x, move.z);
        } else {
          manager.PlayerPass();
        }
        match.Frame();
        continue;
      }
      ++turns;
      while (manager.IsAITurn() && !manager.GetBoard().IsEnd()) {
        const Match::Cost cost = match.Frame();
        worst = std::max(worst, cost.cpu);
        worstWall = std::max(worstWall, cost.wall);
        sum += cost.cpu;
        ++frames;
      }
    }
  }
  state.counters["turns"] = static_cast<double>(turns);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frame_cpu_max_ms"] = worst;
  state.counters["frame_wall_max_ms"] = worstWall;
  state.counters["frame_cpu_mean_ms"] = frames > 0 ? sum / static_cast<double>(frames) : 0;
}

void BM_HeadlessComputerTurnsAtLevel10(benchmark::State& state) {
  ComputerTurns(state, false);
}
BENCHMARK(BM_HeadlessComputerTurnsAtLevel10)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RenderedComputerTurnsAtLevel10(benchmark::State& state) {
  ComputerTurns(state, true);
}
BENCHMARK(BM_RenderedComputerTurnsAtLevel10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// The person's turn with nothing moving: what a frame costs and whether it allocates.
void SettledFrames(benchmark::State& state, bool rendered) {
  Match match(rendered);
  match.Start(10);
  match.Manager().PlayerClick(2, 4);
  for (int i = 0; i < 90; ++i) match.Frame();  // the computer's answer and the turns settle
  const std::uint64_t allocations = testsupport::AllocationCount();
  for (auto _ : state) match.Frame();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - allocations),
                                                      benchmark::Counter::kAvgIterations);
}

void BM_HeadlessSettledMatchFrame(benchmark::State& state) {
  SettledFrames(state, false);
}
BENCHMARK(BM_HeadlessSettledMatchFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderedSettledMatchFrame(benchmark::State& state) {
  SettledFrames(state, true);
}
BENCHMARK(BM_RenderedSettledMatchFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
