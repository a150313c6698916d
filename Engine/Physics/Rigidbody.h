#pragma once
/// Marks an object as a body that moves: its colliders (and those of its children) report
/// trigger overlaps like a controller does. There are no dynamics: a body is where its transform
/// puts it (every body is kinematic), moved by game code or MovePosition.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

/// A kinematic body marker for an object and its children.
class Rigidbody : public Component {
 public:
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
  /// Kept for scenes that set it; nothing falls on its own.
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

  Vector3 Position() const;
  Quaternion Rotation() const;
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  bool _isKinematic = true;
  bool _useGravity = false;
};

}  // namespace engine
