// What entering the town costs: the frame that builds the town scene and draws it for the first
// time, headless and with the offscreen renderer. "Again" enters it from the title in a runtime
// that has been there before (what was read once is cached); "Fresh" does it in a new runtime,
// which reads every asset again.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"

namespace {

struct Game {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("larkmoor-load-bench-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Runtime> runtime;

  Game(engine::Window* window) {
    runtime = std::make_unique<engine::Runtime>();
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder;
    if (window != nullptr) engine::Renderer::Attach(*runtime, *window);
    larkmoor::RegisterLarkmoor(*runtime);
    // The title writes the first-start records the town reads.
    runtime->LoadScene(larkmoor::TitleScenePath);
    runtime->StepFrames(2);
  }
  /// The frame that replaces the title by the town, builds it and draws it.
  double EnterTown() {
    runtime->LoadScene(larkmoor::InGameScenePath);
    const auto start = std::chrono::steady_clock::now();
    runtime->Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

std::unique_ptr<engine::Window> OpenWindow(bool rendered) {
  if (!rendered) return nullptr;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return engine::Window::Open({});
}

void BM_EnterTownAgain(benchmark::State& state) {
  auto window = OpenWindow(state.range(0) != 0);
  {
    Game game(window.get());
    game.EnterTown();
    for (auto _ : state) {
      game.runtime->LoadScene(larkmoor::TitleScenePath);
      game.runtime->StepFrames(2);
      state.SetIterationTime(game.EnterTown());
    }
  }
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("larkmoor-load-bench-" + std::to_string(::getpid())));
}
BENCHMARK(BM_EnterTownAgain)->ArgName("rendered")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EnterTownFresh(benchmark::State& state) {
  auto window = OpenWindow(state.range(0) != 0);
  for (auto _ : state) {
    Game game(window.get());
    state.SetIterationTime(game.EnterTown());
    game.runtime.reset();
  }
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("larkmoor-load-bench-" + std::to_string(::getpid())));
}
BENCHMARK(BM_EnterTownFresh)
    ->ArgName("rendered")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
