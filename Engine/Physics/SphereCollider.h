#pragma once
/// A sphere-shaped collider.
#include "Engine/Physics/Collider.h"

namespace engine {

/// A sphere in the object's space around `Center`.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vector3& center = Vector3{0.0f}, bool isTrigger = false);

  float Radius() const { return _radius; }
  void SetRadius(float radius);

  ShapeDesc WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
