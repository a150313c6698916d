#pragma once
/// A triangle soup: what mesh colliders are made of and what the navigation mesh is built from.
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// Vertices and three indices per triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<int> indices;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  /// Appends `other` with every vertex moved by `transform`.
  void Append(const TriangleMesh& other, const Matrix4x4& transform);
  /// Appends the twelve triangles of a box, faces pointing out.
  void AppendBox(const Matrix4x4& transform, const Vector3& halfExtents);
};

}  // namespace engine
