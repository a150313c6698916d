#pragma once
/// People who follow a route over the navigation mesh. DestinationController picks the route's
/// points, in order (1, 2, ..., last, 0, 1, ...) or at random, always at height 0; the mover
/// sends the body's agent to the current point and asks for the next one once the body is within
/// 1.5 units of it (height included).
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace larkmoor {

class DestinationController : public engine::Component {
 public:
  enum class Route : std::int32_t { inOrder = 0, random = 1 };  // NOLINT(readability-identifier-naming)

  /// The next point of the route; with no points the destination stays.
  void CreateDestination();
  void SetDestination(const engine::Vector3& position) { destination = position; }
  engine::Vector3 GetDestination() const { return destination; }
  int Order() const { return order; }

  std::vector<engine::Ref<engine::Transform>> targets;  // NOLINT(readability-identifier-naming): set in the scene
  Route route = Route::inOrder;                         // NOLINT(readability-identifier-naming)
  engine::Vector3 startPosition{0.0f};                  // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;

 private:
  engine::Vector3 destination{0.0f};  // NOLINT(readability-identifier-naming)
  int order = 0;                      // NOLINT(readability-identifier-naming)
};

class NpcNavMeshMovement : public engine::Component {
 public:
  /// Closer than this to the destination (three axes) asks for the next one.
  static constexpr float ArriveDistance = 1.5f;

  engine::Ref<engine::NavMeshAgent> navAgent;                // NOLINT(readability-identifier-naming)
  engine::Ref<DestinationController> destinationController;  // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace larkmoor
