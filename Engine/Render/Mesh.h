#pragma once
/// Triangle geometry kept on the CPU; the renderer uploads it (again whenever Version() moves).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// One corner of a triangle: flat-shaded meshes repeat a position once per face.
struct MeshVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
  Color color = Color::White();
};

/// A range of the index list drawn with one material.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Vertices, triangle indices and sub-meshes (one per material slot).
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  /// The closed sub-meshes plus the triangles added since the last EndSubMesh; at least one.
  std::vector<SubMesh> SubMeshes() const;
  /// Bone of each vertex for rigid skinning; empty for meshes that are not skinned.
  const std::vector<std::uint8_t>& BoneIndices() const { return _boneIndices; }
  std::uint64_t Version() const { return _version; }
  Vector3 BoundsMin() const { return _min; }
  Vector3 BoundsMax() const { return _max; }

  /// A flat triangle; the face normal is cross(b - a, c - a), the side it is seen from.
  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color = Color::White(),
                   Vector2 uvA = {0, 0}, Vector2 uvB = {1, 0}, Vector2 uvC = {0, 1});
  /// A flat quad a-b-c-d (two triangles a-b-c and a-c-d).
  void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
               const Color& color = Color::White());
  /// Appends `other` moved by `transform`, tinted by `tint`, as part of the current sub-mesh.
  void Append(const Mesh& other, const Matrix4x4& transform, const Color& tint = Color::White(), std::uint8_t bone = 0);
  /// Closes the current sub-mesh; triangles added later go to a new one.
  void EndSubMesh();
  void SetBoneIndices(std::vector<std::uint8_t> bones);
  /// Replaces everything (used by generated meshes); the sub-mesh list may be empty for one.
  void SetData(const std::vector<MeshVertex>& vertices, std::vector<std::uint32_t> indices);
  /// Replaces everything with `vertices`, `indices` and their sub-meshes (index ranges in order,
  /// covering the index list), and a bone per vertex when `bones` is not empty.
  void SetData(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> subMeshes,
               std::vector<std::uint8_t> bones = {});
  void Clear();

 private:
  void Grow(const Vector3& p);
  void Touch() { ++_version; }

  std::string _name;
  std::vector<MeshVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<SubMesh> _subMeshes;
  std::vector<std::uint8_t> _boneIndices;
  std::uint32_t _subMeshStart = 0;
  std::uint64_t _version = 1;
  Vector3 _min{0, 0, 0};
  Vector3 _max{0, 0, 0};
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
