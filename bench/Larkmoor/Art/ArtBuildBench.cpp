// What the town's art costs to build: the town itself (once per town scene load, and the first
// time in a run, when its files are read) and one student model at each detail level (once per appearance change).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/ArtRegistry.h"
#include "Larkmoor/Art/Town.h"

namespace {

void BM_BuildTown(benchmark::State& state) {
  engine::Runtime runtime;
  std::size_t triangles = 0, renderers = 0;
  for (auto _ : state) {
    engine::GameObject* town = larkmoor::BuildTown(nullptr);
    benchmark::DoNotOptimize(town);
    state.PauseTiming();
    triangles = 0;
    for (auto* filter : town->GetComponentsInChildren<engine::MeshFilter>())
      triangles += filter->GetMesh()->Indices().size() / 3;
    renderers = town->GetComponentsInChildren<engine::MeshRenderer>().size();
    engine::Object::DestroyImmediate(town);
    state.ResumeTiming();
  }
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["renderers"] = static_cast<double>(renderers);
}
BENCHMARK(BM_BuildTown)->Unit(benchmark::kMillisecond);

// The same in a new runtime each time: the first town of a run, which reads its files.
void BM_BuildTownFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<engine::Runtime>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(larkmoor::BuildTown(nullptr));
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildTownFirstTime)->Unit(benchmark::kMillisecond);

void BM_InstantiateCharacter(benchmark::State& state) {
  engine::Runtime runtime;
  larkmoor::RegisterArt(runtime);
  const char* suffixes[] = {"_h", "_m", "_l"};
  auto prefab = engine::Resources::Load<engine::Prefab>(std::string("Honoko/Models Mecanim/f01_yukata_200") +
                                                        suffixes[state.range(0)]);
  for (auto _ : state) {
    engine::GameObject* model = engine::Instantiate(*prefab);
    benchmark::DoNotOptimize(model);
    engine::Object::DestroyImmediate(model);
  }
}
BENCHMARK(BM_InstantiateCharacter)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
