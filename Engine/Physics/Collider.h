#pragma once
/// Base of the shapes a GameObject can carry in the physics world. A solid collider stops
/// controllers and rays; a trigger only reports overlaps. Colliders join their runtime's
/// PhysicsWorld when enabled and leave it when disabled or destroyed.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/CollisionWorld.h"
#include "Engine/Physics/TriangleMesh.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// A shape of a GameObject in its runtime's physics world.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  /// Offset of the shape in the object's local space.
  Vector3 Center() const { return _center; }
  void SetCenter(const Vector3& center);
  /// Whether the navigation mesh is built from this collider (a NavMeshSource above it also
  /// counts).
  bool NavigationStatic() const { return _navigationStatic; }
  void SetNavigationStatic(bool navigationStatic) { _navigationStatic = navigationStatic; }

  /// The kinematic body this collider moves with (on its object or above), if any.
  Rigidbody* AttachedRigidbody() const;
  /// The shape in world units for the object's current scale.
  virtual ShapeDesc WorldShape() const = 0;
  /// World position and rotation of the shape's centre.
  virtual void WorldPose(Vector3& position, Quaternion& rotation) const;
  /// Appends the shape's surface in world space (what the navigation mesh is built from).
  virtual void AppendTriangles(TriangleMesh& out) const;

  /// The collision body while the collider is in a world; NoBody otherwise.
  BodyId Body() const { return _body; }

 protected:
  Collider() = default;
  void JoinSystems() override;
  void LeaveSystems() override;
  /// Subclasses call this when their shape changes.
  void ShapeChanged();
  PhysicsWorld* World() const { return _world; }

 private:
  friend class PhysicsWorld;

  bool _isTrigger = false;
  bool _navigationStatic = false;
  Vector3 _center{0.0f};
  // Kept by the world.
  PhysicsWorld* _world = nullptr;
  BodyId _body = NoBody;
  std::uint64_t _syncedVersion = ~std::uint64_t{0};
  Vector3 _syncedScale{1.0f};
  bool _shapeDirty = false;
};

}  // namespace engine
