// The four collider shapes: small enough to share one source.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/SphereCollider.h"

namespace engine {

namespace {
// Sizes must not turn negative under a mirrored object, so the box, sphere and capsule measure
// with the scale's absolute value.
Vector3 AbsScale(const Component& component) {
  return glm::abs(component.GetTransform().LossyScale());
}
}  // namespace

BoxCollider::BoxCollider(const Vector3& size, const Vector3& center, bool isTrigger) : _size(size) {
  SetCenter(center);
  SetIsTrigger(isTrigger);
}

void BoxCollider::SetSize(const Vector3& size) {
  _size = size;
  ShapeChanged();
}

ShapeDesc BoxCollider::WorldShape() const {
  // Size (2, 1, 4) under scale (1, -3, 0.5) gives half extents (1, 1.5, 1).
  return ShapeDesc::Box(glm::abs(_size) * 0.5f * AbsScale(*this));
}

void BoxCollider::AppendTriangles(TriangleMesh& out) const {
  Vector3 position;
  Quaternion rotation;
  WorldPose(position, rotation);
  // The pose leaves out the scale because the half extents already contain it; adding it here
  // would apply it twice.
  Matrix4x4 pose = glm::translate(Matrix4x4{1.0f}, position) * glm::mat4_cast(rotation);
  out.AppendBox(pose, WorldShape().halfExtents);
}

SphereCollider::SphereCollider(float radius, const Vector3& center, bool isTrigger) : _radius(radius) {
  SetCenter(center);
  SetIsTrigger(isTrigger);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

ShapeDesc SphereCollider::WorldShape() const {
  Vector3 scale = AbsScale(*this);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 3, 2) becomes
  // 1.5.
  return ShapeDesc::Sphere(std::abs(_radius) * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, const Vector3& center, bool isTrigger)
    : _radius(radius), _height(height) {
  SetCenter(center);
  SetIsTrigger(isTrigger);
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // The direction is used as an index into the scale, so a value outside 0 to 2 is refused before
  // anything changes.
  if (direction < 0 || direction > 2) throw std::out_of_range("direction");
  _direction = direction;
  ShapeChanged();
}

ShapeDesc CapsuleCollider::WorldShape() const {
  Vector3 scale = AbsScale(*this);
  const float along = scale[_direction];
  // The two axes other than `_direction`, wrapping round: direction 1 takes axes 2 and 0.
  const float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
  const float radius = std::abs(_radius) * across;
  // The height includes both caps, so it is at least twice the radius. Radius 0.5 and height 2
  // along y under scale (2, 1, 3) give radius 1.5 and height 3 instead of 2, which is a sphere.
  return ShapeDesc::Capsule(radius, std::max(std::abs(_height) * along, 2.0f * radius), _direction);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
  _mesh = std::move(mesh);
  ShapeChanged();
}

ShapeDesc MeshCollider::WorldShape() const {
  // The scale keeps its sign here, unlike in the other shapes, so a mirrored object passes on a
  // mirrored mesh.
  return ShapeDesc::Mesh(_mesh, GetTransform().LossyScale());
}

void MeshCollider::WorldPose(Vector3& position, Quaternion& rotation) const {
  // A mesh has no centre offset: its vertices are in the object's space.
  position = GetTransform().Position();
  rotation = GetTransform().Rotation();
}

void MeshCollider::AppendTriangles(TriangleMesh& out) const {
  // Vertices are in object space, so the full matrix, scale included, takes them to the world.
  // Without a mesh nothing is added.
  if (_mesh) out.Append(*_mesh, GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
