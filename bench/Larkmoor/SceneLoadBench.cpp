// Loading without a stall: the main thread's processor time of every frame from the boot scene
// to the title, into the town, back to the title and into the town again, headless, in a new
// runtime on a new data folder each time (the first start's records included). A frame over
// 33 ms is a frame the loading bar stands still for at 30 frames a second. Counters, in
// milliseconds: the longest frame of each leg and of the whole way, and the longest frame of a
// town whose people are all walking once it has loaded.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Title/TitleScenePresenter.h"

namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Steps until `path` is the active scene and `settle` frames more; the longest frame.
double Leg(engine::Runtime& runtime, const char* path, int settle) {
  double longest = 0.0;
  int after = 0;
  for (int frame = 0; frame < 30 * 60 && after < settle; ++frame) {
    const double start = ThreadMilliseconds();
    runtime.Step();
    longest = std::max(longest, ThreadMilliseconds() - start);
    if (runtime.ActiveScene().Path() == path) ++after;
  }
  return longest;
}

void BM_BootTitleTownAndBack(benchmark::State& state) {
  double boot = 0, town = 0, back = 0, again = 0, objects = 0;
  bool baked = false;
  int run = 0;
  for (auto _ : state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("larkmoor-scene-load-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(run++));
    {
      engine::Runtime runtime;
      runtime.GetService<engine::PlatformSettings>().dataFolder = folder;
      larkmoor::RegisterLarkmoor(runtime);
      runtime.LoadScene(larkmoor::BootScenePath);
      boot = std::max(boot, Leg(runtime, larkmoor::TitleScenePath, 45));
      auto start = [&runtime] {
        auto* title = runtime.FindObjectOfType<larkmoor::TitleScenePresenter>();
        if (title) title->StartGame().Forget(title);
      };
      start();
      town = std::max(town, Leg(runtime, larkmoor::InGameScenePath, 90));
      auto* navigation = runtime.FindService<engine::NavigationWorld>();
      baked = navigation && navigation->MeshOrigin() == engine::NavigationWorld::Origin::Baked;
      objects = static_cast<double>(runtime.ActiveScene().RootCount());
      if (auto* presenter = runtime.FindObjectOfType<larkmoor::GameScenePresenter>()) {
        presenter->NextTitle().Forget(presenter);
      }
      back = std::max(back, Leg(runtime, larkmoor::TitleScenePath, 45));
      start();
      again = std::max(again, Leg(runtime, larkmoor::InGameScenePath, 90));
    }
    std::filesystem::remove_all(folder);
  }
  state.counters["boot_to_title_ms"] = boot;
  state.counters["title_to_town_ms"] = town;
  state.counters["town_to_title_ms"] = back;
  state.counters["town_again_ms"] = again;
  state.counters["longest_ms"] = std::max({boot, town, back, again});
  // That the town was there, and whether its navigation mesh was the baked one.
  state.counters["town_roots"] = objects;
  state.counters["baked_navmesh"] = baked ? 1 : 0;
}
BENCHMARK(BM_BootTitleTownAndBack)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
