/*
 * Moves an object by sweeping its upright capsule through the physics world. Move hands the
 * capsule centre to a CharacterMotor, applies the resulting displacement to the transform, stores
 * velocity and flags, and then reports the hits. The stored flags feed the next call: being
 * grounded after one move is what allows the next to climb steps.
 */
#include "Engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

void CharacterController::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

ShapeDesc CharacterController::WorldShape() const {
  const Vector3 scale = glm::abs(GetTransform().LossyScale());
  const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
  // The height never drops below the diameter. Radius 0.5 and height 2 under scale (2, 1, 1) give
  // radius 1 and height 2, which is just a sphere.
  return ShapeDesc::Capsule(radius, std::max(std::abs(_height) * scale.y, 2.0f * radius));
}

void CharacterController::WorldPose(Vector3& position, Quaternion& rotation) const {
  // The capsule stays upright whatever the object's heading.
  position = GetTransform().TransformPoint(Center());
  rotation = Quaternion{1, 0, 0, 0};
}

MotorSettings CharacterController::Settings() const {
  const ShapeDesc shape = WorldShape();
  MotorSettings settings;
  settings.radius = shape.radius;
  settings.height = shape.height;
  settings.skinWidth = std::max(_skinWidth, 0.0f);
  settings.stepOffset = std::clamp(_stepOffset, 0.0f, shape.height);
  settings.slopeLimit = _slopeLimit;
  settings.layer = GetGameObject().Layer();
  settings.group = GetInstanceID();
  return settings;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  PhysicsWorld* world = World();
  if (!world || Body() == NoBody) {
    Debug::LogWarning("CharacterController.Move called on an inactive controller ('" + GetGameObject().Name() + "')");
    return CollisionFlags::None;
  }
  // A skipped move keeps the previous flags and velocity, so a grounded character stays grounded.
  if (glm::length(motion) < _minMoveDistance) return _flags;

  // Others may have moved since the step: place every body before sweeping through them.
  world->SyncTransforms();
  Vector3 start;
  Quaternion upright;
  WorldPose(start, upright);
  _hits.clear();
  CharacterMotor motor(world->World(), Body());
  const MotorResult result = motor.Move(start, motion, Settings(), IsGrounded(), _hits);

  const Vector3 delta = result.position - start;
  Transform& transform = GetTransform();
  // Applied as a difference because start is the capsule's centre, not the object's origin. It
  // also includes any push out of an overlap the motor made first.
  transform.SetPosition(transform.Position() + delta);
  world->Sync(*this);
  const float dt = Time::DeltaTime();
  _velocity = dt > 0.0f ? delta / dt : Vector3{0.0f};
  _flags = result.flags;

  // One message per collider per move; handlers may move, disable or destroy things.
  std::vector<MotorHit> hits;
  // The list is moved to a local so a handler that calls Move again cannot clear it during the
  // loop. It is swapped back afterwards to keep its storage, but only if the controller still
  // exists.
  hits.swap(_hits);
  Ref<CharacterController> self(this);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = hits[j].body == hits[i].body;
    if (seen) continue;
    if (!self || Body() == NoBody) break;
    world->ReportControllerHit(*this, hits[i]);
  }
  if (self) _hits.swap(hits);
  return result.flags;
}

}  // namespace engine
