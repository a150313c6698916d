#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace {

using namespace engine;

// A town-sized floor with 200 trigger volumes (quest spots, NPC talk zones) on a 20 x 10 grid,
// and the player standing inside one of them.
struct Town {
  Town() {
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>(Vector3{100, 1, 100});
    for (int i = 0; i < 200; ++i) {
      GameObject* zone = GameObject::Create("Zone");
      zone->GetTransform().SetPosition({-47.5f + 5.0f * (i % 20), 1.0f, -45.0f + 10.0f * (i / 20)});
      zone->AddComponent<BoxCollider>(Vector3{3, 2, 3}, Vector3{0.0f}, true);
    }
    GameObject* player = GameObject::Create("Player");
    player->GetTransform().SetPosition({-47.5f, 0, -45});
    controller = player->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    world = &runtime.GetService<PhysicsWorld>();
    world->Step();
  }
  Runtime runtime;
  CharacterController* controller = nullptr;
  PhysicsWorld* world = nullptr;
};

void PhysicsStepWith200Triggers(benchmark::State& state) {
  Town town;
  for (auto _ : state) town.world->Step();
}
BENCHMARK(PhysicsStepWith200Triggers);

// One frame of the player: a walking Move with gravity, then the step.
void ControllerMoveAndStepWith200Triggers(benchmark::State& state) {
  Town town;
  float direction = 1.0f;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) direction = -direction;
    town.controller->Move(Vector3{0.1f * direction, -0.02f, 0.05f * direction});
    town.world->Step();
  }
}
BENCHMARK(ControllerMoveAndStepWith200Triggers);

}  // namespace
