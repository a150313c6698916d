#pragma once
/// The kinematic body of a walking character: an upright capsule that Move() pushes through the
/// world at once, sliding along what it hits and climbing steps. Gravity is the caller's
/// business: add it to the motion each frame.
#include <vector>

#include "Engine/Physics/CharacterMotor.h"
#include "Engine/Physics/Collider.h"

namespace engine {

/// The capsule body a character walks with.
class CharacterController : public Collider {
 public:
  CharacterController() { _hits.reserve(16); }

  /// Moves by `motion` (world units), sending OnControllerColliderHit for every solid collider
  /// met on the way (and OnCollisionEnter to both sides on first contact).
  CollisionFlags Move(const Vector3& motion);
  /// Whether the last Move touched something below.
  bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
  CollisionFlags GetCollisionFlags() const { return _flags; }
  /// The displacement of the last Move divided by the frame time.
  Vector3 Velocity() const { return _velocity; }

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  /// Degrees; steeper ground cannot be walked up.
  float SlopeLimit() const { return _slopeLimit; }
  void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
  float StepOffset() const { return _stepOffset; }
  void SetStepOffset(float stepOffset) { _stepOffset = stepOffset; }
  /// The gap kept to every solid surface.
  float SkinWidth() const { return _skinWidth; }
  void SetSkinWidth(float skinWidth) { _skinWidth = skinWidth; }
  /// Moves shorter than this are ignored.
  float MinMoveDistance() const { return _minMoveDistance; }
  void SetMinMoveDistance(float distance) { _minMoveDistance = distance; }

  ShapeDesc WorldShape() const override;
  void WorldPose(Vector3& position, Quaternion& rotation) const override;

 private:
  MotorSettings Settings() const;

  float _radius = 0.5f;
  float _height = 2.0f;
  float _slopeLimit = 45.0f;
  float _stepOffset = 0.3f;
  float _skinWidth = 0.08f;
  float _minMoveDistance = 0.001f;
  CollisionFlags _flags = CollisionFlags::None;
  Vector3 _velocity{0.0f};
  std::vector<MotorHit> _hits;
};

}  // namespace engine
