// What one frame of the town costs: every update and the physics step headless, and the same
// with the offscreen renderer drawing it, each frame finished (the software rasteriser draws on
// its own threads, after the frame's calls have returned) before the next begins. "CPU" is the
// main thread's time, "Time" the wall clock's; "allocs/frame" counts operator new calls (every
// thread) per frame once the town has settled, which should be none.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/CountingAllocator.h"

namespace {

// A town entered the way a player enters it (the title writes the first-start records), with
// the player running in a circle so movement, physics and animation all work every frame.
struct Town {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("larkmoor-bench-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Window> window;  // before the runtime: its renderer goes first
  std::unique_ptr<engine::Runtime> runtime;

  explicit Town(bool rendered) {
    std::filesystem::remove_all(folder);
    if (rendered) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      window = engine::Window::Open({});
    }
    runtime = std::make_unique<engine::Runtime>();
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder;
    if (window) engine::Renderer::Attach(*runtime, *window);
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
  ~Town() {
    runtime.reset();
    window.reset();
    std::filesystem::remove_all(folder);
  }
};

void RunFrames(benchmark::State& state, bool rendered) {
  Town town(rendered);
  const std::uint64_t allocations = testsupport::AllocationCount();
  const std::uint64_t bytes = testsupport::AllocatedBytes();
  if (rendered) glFinish();
  for (auto _ : state) {
    town.runtime->Step();
    if (rendered) glFinish();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(testsupport::AllocationCount() - allocations),
                                                      benchmark::Counter::kAvgIterations);
  state.counters["bytes/frame"] = benchmark::Counter(static_cast<double>(testsupport::AllocatedBytes() - bytes),
                                                     benchmark::Counter::kAvgIterations);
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
