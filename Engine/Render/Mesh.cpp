/*
 * Builds triangle geometry on the CPU: face by face, by merging in another mesh, or by replacing
 * everything at once. A marker splits the index list into closed sub-mesh ranges and an open tail
 * that still collects triangles. Bounds grow with the vertices, and the bone list is either empty
 * or as long as the vertex list. Changes to the data raise the version, so a holder of a copy can
 * tell that it is stale.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Mesh::Grow(const Vector3& p) {
  // The first point sets both corners, or the zero box would drag the origin into the bounds. An
  // empty list marks it, so Grow must run before the vertex is pushed.
  if (_vertices.empty()) {
    _min = _max = p;
    return;
  }
  _min = glm::min(_min, p);
  _max = glm::max(_max, p);
}

void Mesh::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color, Vector2 uvA,
                       Vector2 uvB, Vector2 uvC) {
  Vector3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // A triangle without area has no face normal; it gets straight up instead of a division by zero.
  n = length > 1e-12f ? n / length : Vector3{0, 1, 0};
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  for (auto [p, uv] : {std::pair{a, uvA}, std::pair{b, uvB}, std::pair{c, uvC}}) {
    Grow(p);
    _vertices.push_back({p, n, uv, color});
  }
  _indices.insert(_indices.end(), {base, base + 1, base + 2});
  // Keeps one bone per vertex in a skinned mesh; the new corners go to bone 0.
  if (!_boneIndices.empty()) _boneIndices.resize(_vertices.size(), 0);
  Touch();
}

void Mesh::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color) {
  AddTriangle(a, b, c, color, {0, 0}, {1, 0}, {1, 1});
  AddTriangle(a, c, d, color, {0, 0}, {1, 1}, {0, 1});
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform, const Color& tint, std::uint8_t bone) {
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1), a
  // normal along (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A non-zero bone turns the mesh into a skinned one, and the vertices already there fall to bone
  // 0. The bones of `other` are not read.
  const bool skinned = !_boneIndices.empty() || bone != 0;
  if (skinned) _boneIndices.resize(_vertices.size(), 0);
  for (const MeshVertex& v : other._vertices) {
    MeshVertex out = v;
    out.position = Vector3(transform * Vector4(v.position, 1));
    out.normal = glm::normalize(normalMatrix * v.normal);
    out.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
    Grow(out.position);
    _vertices.push_back(out);
    if (skinned) _boneIndices.push_back(bone);
  }
  for (std::uint32_t i : other._indices) _indices.push_back(base + i);
  Touch();
}

std::vector<SubMesh> Mesh::SubMeshes() const {
  std::vector<SubMesh> ranges = _subMeshes;
  const auto end = static_cast<std::uint32_t>(_indices.size());
  // With 9 indices and the marker at 6 the open tail is {6, 3}. An empty mesh still gives one
  // range, {0, 0}.
  if (end > _subMeshStart || ranges.empty()) ranges.push_back({_subMeshStart, end - _subMeshStart});
  return ranges;
}

void Mesh::EndSubMesh() {
  const auto end = static_cast<std::uint32_t>(_indices.size());
  if (end == _subMeshStart) return;
  _subMeshes.push_back({_subMeshStart, end - _subMeshStart});
  _subMeshStart = end;
  Touch();
}

void Mesh::SetBoneIndices(std::vector<std::uint8_t> bones) {
  if (!bones.empty() && bones.size() != _vertices.size()) {
    throw std::invalid_argument("one bone index per vertex is needed");
  }
  _boneIndices = std::move(bones);
  Touch();
}

void Mesh::SetData(const std::vector<MeshVertex>& vertices, std::vector<std::uint32_t> indices) {
  for (std::uint32_t i : indices) {
    if (i >= vertices.size()) throw std::out_of_range("mesh index past the vertex list");
  }
  Clear();
  for (const auto& v : vertices) {
    Grow(v.position);
    _vertices.push_back(v);
  }
  _indices = std::move(indices);
  Touch();
}

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes,
                   std::vector<std::uint8_t> bones) {
  // All checks come before Clear, so a throw leaves the old mesh as it was.
  for (std::uint32_t i : indices) {
    if (i >= vertices.size()) throw std::out_of_range("mesh index past the vertex list");
  }
  std::uint32_t next = 0;
  for (const SubMesh& range : subMeshes) {
    // `next` never passes the index count, so the subtraction cannot wrap. For 6 indices {0, 3},
    // {3, 3} passes, while {0, 3}, {4, 2} leaves a gap and throws.
    if (range.firstIndex != next || range.indexCount > indices.size() - range.firstIndex) {
      throw std::invalid_argument("sub-meshes must cover the index list in order");
    }
    next += range.indexCount;
  }
  if (next != indices.size()) throw std::invalid_argument("sub-meshes must cover the index list in order");
  if (!bones.empty() && bones.size() != vertices.size())
    throw std::invalid_argument("one bone index per vertex is needed");
  Clear();
  if (!vertices.empty()) {
    _min = _max = vertices.front().position;
    for (const auto& v : vertices) {
      _min = glm::min(_min, v.position);
      _max = glm::max(_max, v.position);
    }
  }
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  _boneIndices = std::move(bones);
  // The given ranges are all closed, so the marker goes to the end and SubMeshes adds no tail.
  _subMeshStart = static_cast<std::uint32_t>(_indices.size());
  _subMeshes = std::move(subMeshes);
  Touch();
}

void Mesh::Clear() {
  _vertices.clear();
  _indices.clear();
  _subMeshes.clear();
  _boneIndices.clear();
  _subMeshStart = 0;
  _min = _max = {0, 0, 0};
  Touch();
}

}  // namespace engine
