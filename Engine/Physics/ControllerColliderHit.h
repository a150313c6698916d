#pragma once
/// A solid collider that a CharacterController ran into during Move.
#include "Engine/Core/Math.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Transform;

/// What OnControllerColliderHit receives.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  /// Of the surface hit, pointing towards the controller.
  Vector3 normal{0.0f};
  Vector3 moveDirection{0.0f};
  float moveLength = 0.0f;

  GameObject& GetGameObject() const;
  Transform& GetTransform() const;
};

}  // namespace engine
