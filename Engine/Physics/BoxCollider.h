#pragma once
/// A box-shaped collider: walls, floors, buildings, trigger volumes.
#include "Engine/Physics/Collider.h"

namespace engine {

/// A box in the object's space, `Size` edge lengths around `Center`.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3{0.0f}, bool isTrigger = false);

  /// Full edge lengths in the object's local space.
  Vector3 Size() const { return _size; }
  void SetSize(const Vector3& size);

  ShapeDesc WorldShape() const override;
  void AppendTriangles(TriangleMesh& out) const override;

 private:
  Vector3 _size{1.0f};
};

}  // namespace engine
