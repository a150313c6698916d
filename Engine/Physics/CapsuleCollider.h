#pragma once
/// A capsule-shaped collider (a cylinder with round caps), standing along one local axis.
#include "Engine/Physics/Collider.h"

namespace engine {

/// A capsule in the object's space around `Center`.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, const Vector3& center = Vector3{0.0f}, bool isTrigger = false);

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  /// Full length, caps included.
  float Height() const { return _height; }
  void SetHeight(float height);
  /// 0 = X, 1 = Y, 2 = Z.
  int Direction() const { return _direction; }
  void SetDirection(int direction);

  ShapeDesc WorldShape() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine
