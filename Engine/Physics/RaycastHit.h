#pragma once
/// What a ray met: the nearest collider along it.
#include "Engine/Core/Math.h"

namespace engine {

class Collider;
class Transform;
class Rigidbody;

/// What Physics::Raycast reports.
struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;

  Transform* GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
