/*
 * Collects transformed geometry in separate buffers per slot and joins them into one mesh on
 * request. Box, Sphere, Cylinder, Quad and Triangle each make a small temporary mesh and hand it
 * to Piece, which applies the current slot, frame, bone, texture mapping and normal shaping. Those
 * settings are read as a shape is added, so they must be set beforehand and do not alter vertices
 * already stored. Both Build methods only read the buffers, so one batch can be built several
 * times.
 */
#include "Tools/art-bake/Bake/MeshBatch.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "Engine/Render/PrimitiveMesh.h"

namespace artbake {

engine::Matrix4x4 Place(const engine::Vector3& position, const engine::Vector3& eulerDegrees,
                        const engine::Vector3& scale) {
  // The matrices multiply as translate * rotate * scale, so a point is scaled first and moved
  // last: with scale 2, no rotation and position x = 5, a point at x = 1 lands at 7.
  engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1), position);
  m = m * glm::mat4_cast(engine::math::Euler(eulerDegrees));
  return glm::scale(m, scale);
}

MeshBatch::MeshBatch(int slots) {
  // At least one slot must exist because slot 0 is current from the start and Piece does not check
  // the index.
  if (slots < 1) throw std::invalid_argument("a mesh batch needs at least one slot");
  _slots.resize(static_cast<std::size_t>(slots));
}

void MeshBatch::SetSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_slots.size())) throw std::out_of_range("slot");
  _slot = slot;
}

void MeshBatch::SetUvMapping(int slot, UvMapping mapping) {
  // The slot is named explicitly and need not be the current one; the current slot stays as it
  // was.
  if (slot < 0 || slot >= static_cast<int>(_slots.size())) throw std::out_of_range("slot");
  _slots[static_cast<std::size_t>(slot)].uv = std::move(mapping);
}

void MeshBatch::SetSlotNormalShaping(int slot, NormalShaping shaping) {
  if (slot < 0 || slot >= static_cast<int>(_slots.size())) throw std::out_of_range("slot");
  _slots[static_cast<std::size_t>(slot)].normals = std::move(shaping);
}

void MeshBatch::Box(const engine::Matrix4x4& placement, const engine::Vector3& size, const engine::Color& color) {
  engine::Mesh piece;
  engine::PrimitiveMesh::AddBox(piece, {0, 0, 0}, size, color);
  Piece(piece, placement);
}

void MeshBatch::Sphere(const engine::Matrix4x4& placement, float radius, int segments, int rings,
                       const engine::Color& color) {
  engine::Mesh piece;
  engine::PrimitiveMesh::AddSphere(piece, {0, 0, 0}, radius, segments, rings, color);
  Piece(piece, placement);
}

void MeshBatch::Cylinder(const engine::Matrix4x4& placement, float bottomRadius, float topRadius, float height,
                         int segments, const engine::Color& color) {
  engine::Mesh piece;
  engine::PrimitiveMesh::AddCylinder(piece, {0, 0, 0}, bottomRadius, topRadius, height, segments, color);
  Piece(piece, placement);
}

void MeshBatch::Quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                     const engine::Vector3& d, const engine::Color& color) {
  engine::Mesh piece;
  piece.AddQuad(a, b, c, d, color);
  // The corners are already in batch space, so the placement is the identity; the frame is still
  // applied in Piece.
  Piece(piece, engine::Matrix4x4(1));
}

void MeshBatch::Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                         const engine::Color& color) {
  engine::Mesh piece;
  piece.AddTriangle(a, b, c, color);
  Piece(piece, engine::Matrix4x4(1));
}

void MeshBatch::Piece(const engine::Mesh& piece, const engine::Matrix4x4& where, const engine::Color& tint) {
  Slot& slot = _slots[static_cast<std::size_t>(_slot)];
  // The frame goes on the left, so it moves the shape after its own placement has been applied.
  const engine::Matrix4x4 placement = _frame * where;
  // The inverse transpose keeps normals perpendicular under uneven scale: with y doubled, a normal
  // of (0.71, 0.71, 0) becomes about (0.89, 0.45, 0). A scale of 0 on any axis has no inverse, so
  // placements need non-zero scales.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
  const auto base = static_cast<std::uint32_t>(slot.vertices.size());
  for (const engine::MeshVertex& v : piece.Vertices()) {
    engine::MeshVertex out = v;
    out.position = engine::Vector3(placement * engine::Vector4(v.position, 1));
    out.normal = glm::normalize(normals * v.normal);
    out.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
    // The mapping sees the final position, after frame and placement; without one, the piece's own
    // texture coordinates stay.
    if (slot.uv) out.uv = slot.uv(out.position);
    // Shaping set for the whole batch wins over the slot's own. The result is normalised again, so
    // a shaping function may return any length except zero.
    if (const NormalShaping& shaping = _normals ? _normals : slot.normals) {
      out.normal = glm::normalize(shaping(out.position, out.normal));
    }
    slot.vertices.push_back(out);
    // One bone is stored per vertex, in step with the vertices, because Build joins both lists in
    // the same order.
    slot.bones.push_back(_bone);
  }
  // Piece indices start at 0, so they are shifted past the vertices already in the slot: with 8
  // stored, index 2 becomes 10.
  for (std::uint32_t i : piece.Indices()) slot.indices.push_back(base + i);
}

engine::MeshPtr MeshBatch::Build(std::string name, bool skinned) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  std::vector<std::uint8_t> bones;
  for (const Slot& slot : _slots) {
    engine::Mesh part;
    if (slot.indices.empty()) {
      part.AddTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
      // The placeholder's three corners need bones too, or the bones of later slots would slip out
      // of line with their vertices.
      bones.insert(bones.end(), 3, 0);
    } else {
      part.SetData(slot.vertices, slot.indices);
      bones.insert(bones.end(), slot.bones.begin(), slot.bones.end());
    }
    mesh->Append(part, engine::Matrix4x4(1));
    mesh->EndSubMesh();
  }
  if (skinned) mesh->SetBoneIndices(std::move(bones));
  return mesh;
}

// Sub-mesh order follows the list and not the slot numbers, so {2, 0} puts slot 2 first and the
// materials must be given in that order. A slot listed twice is copied twice, and an empty one
// adds no vertices or bones.
engine::MeshPtr MeshBatch::Build(std::string name, bool skinned, const std::vector<int>& slots) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  std::vector<std::uint8_t> bones;
  for (int index : slots) {
    if (index < 0 || index >= static_cast<int>(_slots.size())) throw std::out_of_range("slot");
    const Slot& slot = _slots[static_cast<std::size_t>(index)];
    engine::Mesh part;
    part.SetData(slot.vertices, slot.indices);
    bones.insert(bones.end(), slot.bones.begin(), slot.bones.end());
    mesh->Append(part, engine::Matrix4x4(1));
    mesh->EndSubMesh();
  }
  if (skinned) mesh->SetBoneIndices(std::move(bones));
  return mesh;
}

bool MeshBatch::Empty(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(_slots.size())) throw std::out_of_range("slot");
  return _slots[static_cast<std::size_t>(slot)].indices.empty();
}

std::size_t MeshBatch::TriangleCount() const {
  std::size_t count = 0;
  // Counts only stored shapes; the placeholders Build adds for empty slots are not included.
  for (const Slot& slot : _slots) count += slot.indices.size() / 3;
  return count;
}

}  // namespace artbake
