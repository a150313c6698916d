/*
 * Leads a body round a list of points: the controller picks one, the mover sends the agent there.
 * DestinationController::Start must run before NpcNavMeshMovement::Start, as it makes the place
 * where the body stands the destination. The first Update then counts as an arrival and asks for a
 * point.
 */
#include "Larkmoor/InGame/NPC/NpcNavMeshMovement.h"

#include <glm/geometric.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace larkmoor {

void DestinationController::Start() {
  startPosition = GetTransform().Position();
  destination = startPosition;
}

void DestinationController::CreateDestination() {
  if (targets.empty()) return;
  const int count = static_cast<int>(targets.size());
  int index = 0;
  if (route == Route::inOrder) {
    // Steps before use: three points from order 0 give 1, 2, 0, and a lone point gives 0.
    order = order >= count - 1 ? 0 : order + 1;
    index = order;
  } else {
    index = engine::Random::Range(0, count);
  }
  engine::Transform* target = targets[static_cast<std::size_t>(index)].Get();
  // The old destination stays, still within reach, so the next Update asks again.
  if (!target) return;
  const engine::Vector3 at = target->Position();
  destination = {at.x, 0.0f, at.z};
}

void NpcNavMeshMovement::Start() {
  if (!navAgent) navAgent = GetComponent<engine::NavMeshAgent>();
  if (!destinationController) destinationController = GetComponent<DestinationController>();
  if (navAgent && destinationController) navAgent->SetDestination(destinationController->GetDestination());
}

void NpcNavMeshMovement::Update() {
  if (!navAgent || !destinationController) return;
  if (glm::length(GetTransform().Position() - destinationController->GetDestination()) >= ArriveDistance) return;
  destinationController->CreateDestination();
  navAgent->SetDestination(destinationController->GetDestination());
}

}  // namespace larkmoor
