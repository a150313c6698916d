#pragma once
/// A static collider made of triangles (ground, terrain, buildings of any shape).
#include <memory>

#include "Engine/Physics/Collider.h"

namespace engine {

/// A triangle mesh in the object's space.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : _mesh(std::move(mesh)) {}

  const std::shared_ptr<const TriangleMesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);

  ShapeDesc WorldShape() const override;
  void WorldPose(Vector3& position, Quaternion& rotation) const override;
  void AppendTriangles(TriangleMesh& out) const override;

 private:
  std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace engine
