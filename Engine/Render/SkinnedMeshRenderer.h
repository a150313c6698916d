#pragma once
/// Draws a mesh whose vertices follow bones: each vertex belongs to one bone (rigid skinning,
/// which suits low-poly models whose parts move as blocks).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace engine {

/// A skinned mesh, its bones and its materials.
class SkinnedMeshRenderer : public Component {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
      : _mesh(std::move(mesh)), _materials(std::move(materials)) {}

  const MeshPtr& SharedMesh() const { return _mesh; }
  void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
  const std::vector<MaterialPtr>& Materials() const { return _materials; }
  void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
  const std::vector<Ref<Transform>>& Bones() const { return _bones; }
  /// Sets the bones and takes their current world placement as the bind pose (the pose in
  /// which the mesh, given in this object's space, fits them).
  void SetBones(std::vector<Transform*> bones);
  /// Sets the bones with their bind poses given: each maps a mesh vertex into its bone's space
  /// (a glTF skin's inverse bind matrices); missing ones are taken from the current placement.
  void SetBones(std::vector<Transform*> bones, const std::vector<Matrix4x4>& bindPoses);
  /// The mesh's vertices in world space for the bones' current pose.
  void Skin(std::vector<MeshVertex>& out) const;
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  MeshPtr _mesh;
  std::vector<MaterialPtr> _materials;
  std::vector<Ref<Transform>> _bones;
  std::vector<Matrix4x4> _bindPoses;
  bool _visible = true;
  mutable std::vector<Matrix4x4> _skin;     // Skin's scratch: each bone's matrix this frame
  mutable std::vector<glm::mat3> _normals;  // and its normal matrix
};

}  // namespace engine
