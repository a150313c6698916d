/*
 * Times how long the navigation mesh takes to build for a fixed town of box colliders. The town is
 * laid out once, before the timed loop, so each iteration measures Build and a polygon count over
 * the same boxes. Sizes and angles come from the building's index rather than from random numbers,
 * which keeps runs comparable.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/BoxCollider.h"

namespace {

using namespace engine;

// A 100 x 100 unit town with 50 buildings of assorted sizes on a 10 x 5 grid.
void BuildTown() {
  GameObject* ground = GameObject::Create("Ground");
  // The ground is one unit thick, so centring it at -0.5 puts its top at height 0.
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>(Vector3{100, 1, 100})->SetNavigationStatic(true);
  for (int i = 0; i < 50; ++i) {
    GameObject* building = GameObject::Create("Building");
    const float width = 3.0f + static_cast<float>(i % 4);
    const float depth = 4.0f + static_cast<float>(i % 3);
    const float height = 3.0f + static_cast<float>(i % 5) * 2.0f;
    // Half the height as the centre stands each box on the ground. Building 23 is in column 3, row
    // 2, so it lands at x -15, z 0.
    building->GetTransform().SetPosition({-45.0f + 10.0f * (i % 10), height * 0.5f, -40.0f + 20.0f * (i / 10)});
    building->GetTransform().SetRotation(math::Euler(0.0f, 15.0f * static_cast<float>(i % 6), 0.0f));
    building->AddComponent<BoxCollider>(Vector3{width, height, depth})->SetNavigationStatic(true);
  }
}

void BuildNavMesh100x100With50Buildings(benchmark::State& state) {
  Runtime runtime;
  BuildTown();
  auto& navigation = runtime.GetService<NavigationWorld>();
  std::size_t polygons = 0;
  for (auto _ : state) {
    if (!navigation.Build()) state.SkipWithError("no mesh");
    polygons = navigation.Mesh()->PolygonCount();
  }
  // Reports the count from the last build, as each iteration overwrites it.
  state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(BuildNavMesh100x100With50Buildings)->Unit(benchmark::kMillisecond);

}  // namespace
