#pragma once
/// Gathers flat-shaded shapes per material slot (and per bone, for skinned models) and packs them
/// into one mesh whose sub-meshes follow the slot order, so a whole model or a whole street is
/// one draw per material.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"

namespace artbake {

/// Translation, then rotation (Euler degrees, Z, X, Y), then scale.
engine::Matrix4x4 Place(const engine::Vector3& position, const engine::Vector3& eulerDegrees = {0, 0, 0},
                        const engine::Vector3& scale = {1, 1, 1});

/// Shapes grouped by material slot, each vertex tagged with the bone it follows.
class MeshBatch {
 public:
  /// Maps a vertex position (batch space) to its texture coordinate.
  using UvMapping = std::function<engine::Vector2(const engine::Vector3&)>;

  explicit MeshBatch(int slots);

  void SetSlot(int slot);
  /// Moves every shape added from now on by `frame` as well (identity by default): a model drawn
  /// in town coordinates becomes one whose origin is its own foot.
  void SetFrame(const engine::Matrix4x4& frame) { _frame = frame; }
  void SetBone(std::uint8_t bone) { _bone = bone; }
  /// From now on shapes added to `slot` get texture coordinates from `mapping`.
  void SetUvMapping(int slot, UvMapping mapping);
  /// Replaces the normal of each vertex added from now on (position and flat normal in batch
  /// space in, new normal out); an empty function keeps the flat normals.
  using NormalShaping = std::function<engine::Vector3(const engine::Vector3&, const engine::Vector3&)>;
  void SetNormalShaping(NormalShaping shaping) { _normals = std::move(shaping); }
  /// The same for every shape added to `slot` while no batch-wide shaping is set.
  void SetSlotNormalShaping(int slot, NormalShaping shaping);

  /// A box of `size` centred on `placement`'s origin.
  void Box(const engine::Matrix4x4& placement, const engine::Vector3& size, const engine::Color& color);
  /// A sphere centred on `placement`'s origin (scale the placement for ovals).
  void Sphere(const engine::Matrix4x4& placement, float radius, int segments, int rings, const engine::Color& color);
  /// An upright tapered cylinder centred on `placement`'s origin; a top radius of 0 is a cone.
  void Cylinder(const engine::Matrix4x4& placement, float bottomRadius, float topRadius, float height, int segments,
                const engine::Color& color);
  /// A flat quad a-b-c-d, seen from the side cross(b - a, c - a) points to.
  void Quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c, const engine::Vector3& d,
            const engine::Color& color);
  void Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                const engine::Color& color);
  /// Any mesh, moved by `placement`.
  void Piece(const engine::Mesh& piece, const engine::Matrix4x4& placement,
             const engine::Color& tint = engine::Color::White());

  /// One mesh with a sub-mesh per slot (an empty slot keeps its place with a degenerate
  /// triangle, so materials stay aligned) and, when `skinned`, a bone per vertex.
  engine::MeshPtr Build(std::string name, bool skinned) const;
  /// One mesh of just `slots`, in that order, with no stand-in for empty ones.
  engine::MeshPtr Build(std::string name, bool skinned, const std::vector<int>& slots) const;
  bool Empty(int slot) const;
  std::size_t TriangleCount() const;

 private:
  struct Slot {
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> bones;
    UvMapping uv;
    NormalShaping normals;
  };
  std::vector<Slot> _slots;
  NormalShaping _normals;
  engine::Matrix4x4 _frame{1};
  int _slot = 0;
  std::uint8_t _bone = 0;
};

}  // namespace artbake
