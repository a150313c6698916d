// What one frame of the town costs: every update and the physics step headless, and the same
// with the offscreen renderer drawing it, each frame finished (the software rasteriser draws on
// its own threads, after the frame's calls have returned) before the next begins. "CPU" is the
// main thread's time, "Time" the wall clock's; "allocs/frame" counts operator new calls (every
// thread) per frame once the town has settled, which should be none.
#include <benchmark/benchmark.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "bench/Support/FrameBench.h"
#include "tests/Support/CountingAllocator.h"

namespace {

// A town entered the way a player enters it (the title writes the first-start records), with
// the player running in a circle so movement, physics and animation all work every frame.
struct Town : benchsupport::BenchRuntime {
  explicit Town(bool rendered) : BenchRuntime("town", rendered) {
    larkmoor::RegisterLarkmoor(*runtime);
    runtime->LoadScene(larkmoor::TitleScenePath);
    runtime->StepFrames(2);
    runtime->LoadScene(larkmoor::InGameScenePath);
    runtime->StepFrames(5);
    engine::Input::SimulateKeyDown(engine::Key::W);
    engine::Input::SimulateKeyDown(engine::Key::D);
    runtime->StepFrames(5);
    // Two seconds for what the first frames of a town start (greetings, pictures of new texts).
    runtime->StepFrames(60);
  }
};

void RunFrames(benchmark::State& state, bool rendered) {
  Town town(rendered);
  benchsupport::MeasureFrames(state, town);
}

void BM_HeadlessTownFrame(benchmark::State& state) {
  RunFrames(state, false);
}
BENCHMARK(BM_HeadlessTownFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderedTownFrame(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_RenderedTownFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
