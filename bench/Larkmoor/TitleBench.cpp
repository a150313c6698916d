// What the title's pictures and quality settings cost, drawn offscreen: one shop portrait (a
// student or an outfit drawn alone and read back, which the shop does at most once a frame),
// and a title frame at each graphics quality, each frame finished before the next begins
// ("Time" is the wall clock's, the software rasteriser drawing on its own threads).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Common/GameSettings.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Title/ProductPortraits.h"

namespace {

struct DrawnTitle {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("larkmoor-title-bench-" + std::to_string(::getpid()));
  std::unique_ptr<engine::Window> window;  // before the runtime: its renderer goes first
  std::unique_ptr<engine::Runtime> runtime;

  DrawnTitle() {
    std::filesystem::remove_all(folder);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The game's own window: 540 x 960 with 4 samples a pixel.
    window = engine::Window::Open({.samples = 4});
    runtime = std::make_unique<engine::Runtime>();
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder;
    engine::Renderer::Attach(*runtime, *window).SetPresentEnabled(false);
    larkmoor::RegisterLarkmoor(*runtime);
    runtime->LoadScene(larkmoor::TitleScenePath);
    runtime->StepFrames(30);
  }
  ~DrawnTitle() {
    runtime.reset();
    window.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_ShopPortrait(benchmark::State& state) {
  DrawnTitle title;
  const std::vector<std::string> outfits = {"f02_blazer_000", "f02_schoolwear_000", "f02_sailor_000",
                                            "f02_tracksuit_000", "f02_casual_000"};
  auto request = [&outfits](std::size_t i) {
    larkmoor::ProductPortraits::Request r;
    r.characterPath = "Aoi/Models Mecanim";
    r.clothesPath = outfits[i % outfits.size()];
    r.characterId = 1;
    return r;
  };
  // The models are read once a run (the shop's first pictures pay for that): read them first,
  // and report what that first picture of each costs.
  double reading = 0, drawing = 0;
  for (std::size_t i = 0; i < outfits.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine::Resources::Load<engine::Prefab>("Aoi/Models Mecanim/" + outfits[i] + "_h");
    const auto read = std::chrono::steady_clock::now();
    larkmoor::ProductPortraits warm;
    warm.Portrait(request(i));
    glFinish();
    reading += std::chrono::duration<double, std::milli>(read - start).count();
    drawing += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - read).count();
  }
  state.counters["read_ms"] = reading / static_cast<double>(outfits.size());
  state.counters["first_draw_ms"] = drawing / static_cast<double>(outfits.size());
  std::size_t i = 0;
  for (auto _ : state) {
    // A store of its own each time, so every picture is drawn rather than found.
    larkmoor::ProductPortraits portraits;
    benchmark::DoNotOptimize(portraits.Portrait(request(i++)));
    glFinish();
  }
}
BENCHMARK(BM_ShopPortrait)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TitleFrameAtQuality(benchmark::State& state) {
  DrawnTitle title;
  const auto quality = static_cast<larkmoor::GraphicsQuality>(state.range(0));
  larkmoor::GameSettings::ApplyQuality(quality);
  title.runtime->StepFrames(3);
  glFinish();
  for (auto _ : state) {
    title.runtime->Step();
    glFinish();
  }
  state.SetLabel(larkmoor::GameSettings::NameOf(quality));
}
BENCHMARK(BM_TitleFrameAtQuality)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
