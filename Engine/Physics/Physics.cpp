/*
 * Forwards each static call to the PhysicsWorld of the runtime that is current at that moment, so
 * the class holds no state of its own. The ray and sphere queries sync the collider bodies with
 * their transforms before they search, so a caller that has just moved an object need not call
 * SyncTransforms first.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Runtime.h"

namespace engine {

PhysicsWorld& Physics::World() {
  return Runtime::Current().GetService<PhysicsWorld>();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// For callers that ask just whether something is in the way: the hit is filled in as usual and
// then dropped.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return World().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().IgnoreLayerCollision(layerA, layerB, ignore);
}

void Physics::SyncTransforms() {
  World().SyncTransforms();
}

}  // namespace engine
