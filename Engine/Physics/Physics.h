#pragma once
/// Scene queries on the current runtime's physics world, and the layer constants.
#include <cstdint>
#include <limits>

#include "Engine/Core/Math.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Render/Ray.h"

namespace engine {

/// Static queries on Runtime::Current()'s PhysicsWorld.
class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr int IgnoreRaycastLayer = 2;
  /// Every layer but "Ignore Raycast".
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

  /// The nearest collider along the ray within `maxDistance`; false when there is none (or the
  /// direction is zero).
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      std::uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// The first solid collider a sphere meets moving along the ray; `hit.distance` is how far its
  /// centre got (Engine/Physics/PhysicsWorld.h).
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity(),
                         std::uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static void SyncTransforms();
  static PhysicsWorld& World();
};

}  // namespace engine
