#include "Engine/Physics/TriangleMesh.h"

namespace engine {

void TriangleMesh::Append(const TriangleMesh& other, const Matrix4x4& transform) {
  const int base = static_cast<int>(vertices.size());
  vertices.reserve(vertices.size() + other.vertices.size());
  for (const auto& v : other.vertices) vertices.push_back(Vector3(transform * Vector4(v, 1.0f)));
  indices.reserve(indices.size() + other.indices.size());
  for (int index : other.indices) indices.push_back(base + index);
}

void TriangleMesh::AppendBox(const Matrix4x4& transform, const Vector3& h) {
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    vertices.push_back(Vector3(transform * Vector4(corner, 1.0f)));
  }
  // Counter-clockwise seen from outside with +Y up and +Z forward (Recast walks the top faces).
  static constexpr int Faces[12][3] = {
      {0, 4, 6}, {0, 6, 2},  // -X
      {1, 3, 7}, {1, 7, 5},  // +X
      {0, 1, 5}, {0, 5, 4},  // -Y
      {2, 6, 7}, {2, 7, 3},  // +Y
      {0, 2, 3}, {0, 3, 1},  // -Z
      {4, 5, 7}, {4, 7, 6},  // +Z
  };
  for (const auto& face : Faces) {
    for (int corner : face) indices.push_back(base + corner);
  }
}

}  // namespace engine
