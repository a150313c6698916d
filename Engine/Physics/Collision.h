#pragma once
/// The start (or end) of a solid contact, as each side sees it: `collider` is the other side.
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

/// One point of a contact.
struct ContactPoint {
  Vector3 point{0.0f};
  /// Pointing towards the object that receives the message.
  Vector3 normal{0.0f};
};

/// What OnCollisionEnter and OnCollisionExit receive.
struct Collision {
  /// The other side's collider.
  Collider* collider = nullptr;
  std::vector<ContactPoint> contacts;
  /// Velocity of the receiver relative to the other side.
  Vector3 relativeVelocity{0.0f};

  GameObject& GetGameObject() const;
  Transform& GetTransform() const;
};

}  // namespace engine
