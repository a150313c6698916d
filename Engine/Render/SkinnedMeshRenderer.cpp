/*
 * Moves a mesh's vertices straight into world space with its bones. SetBones keeps a matrix from
 * mesh space to bone space for each bone; Skin multiplies it by the bone's current world matrix
 * and applies the product to that bone's vertices. Vertices without a live bone follow the mesh's
 * own transform.
 */
#include "Engine/Render/SkinnedMeshRenderer.h"

#include "Engine/Core/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones) {
  _bones.clear();
  _bindPoses.clear();
  const Matrix4x4 meshToWorld = GetTransform().LocalToWorldMatrix();
  for (Transform* bone : bones) {
    // Null bones keep their slot, because the mesh's bone indices count into this list.
    _bones.emplace_back(bone);
    // Maps a mesh vertex into the bone's space at bind time.
    _bindPoses.push_back(bone != nullptr ? bone->WorldToLocalMatrix() * meshToWorld : Matrix4x4(1));
  }
}

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones, const std::vector<Matrix4x4>& bindPoses) {
  SetBones(std::move(bones));
  // Bones beyond the end of bindPoses keep the matrices just computed; surplus poses are ignored.
  for (std::size_t i = 0; i < _bindPoses.size() && i < bindPoses.size(); ++i) _bindPoses[i] = bindPoses[i];
}

void SkinnedMeshRenderer::Skin(std::vector<MeshVertex>& out) const {
  out.clear();
  if (!_mesh) return;
  const auto& vertices = _mesh->Vertices();
  const auto& boneIndices = _mesh->BoneIndices();
  const Matrix4x4 meshToWorld = GetTransform().LocalToWorldMatrix();
  // The bones' matrices are kept from frame to frame: skinning allocates nothing.
  std::vector<Matrix4x4>& skin = _skin;
  std::vector<glm::mat3>& normals = _normals;
  skin.resize(_bones.size());
  normals.resize(_bones.size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    // A destroyed bone leaves its vertices where the mesh's own object puts them.
    Transform* bone = _bones[i].Get();
    // A bone bound at height 1 stores a vertex at 1.5 as 0.5; once the bone rises to 2, the vertex
    // lands at 2.5.
    skin[i] = bone != nullptr ? bone->LocalToWorldMatrix() * _bindPoses[i] : meshToWorld;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    normals[i] = glm::transpose(glm::inverse(glm::mat3(skin[i])));
  }
  const glm::mat3 meshNormals = glm::transpose(glm::inverse(glm::mat3(meshToWorld)));
  out.reserve(vertices.size());
  for (size_t v = 0; v < vertices.size(); ++v) {
    MeshVertex vertex = vertices[v];
    // skin.size() stands for no bone; such vertices, and those with too large an index, use the
    // mesh's matrix below.
    const size_t bone = v < boneIndices.size() ? boneIndices[v] : skin.size();
    if (bone < skin.size()) {
      vertex.position = Vector3(skin[bone] * Vector4(vertex.position, 1));
      vertex.normal = glm::normalize(normals[bone] * vertex.normal);
    } else {
      vertex.position = Vector3(meshToWorld * Vector4(vertex.position, 1));
      vertex.normal = glm::normalize(meshNormals * vertex.normal);
    }
    out.push_back(vertex);
  }
}

}  // namespace engine
