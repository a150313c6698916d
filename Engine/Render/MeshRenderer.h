#pragma once
/// Draws its object's MeshFilter mesh with a list of materials, one per sub-mesh.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"

namespace engine {

/// The materials of a drawn mesh; an object needs a MeshFilter beside it to show anything.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::vector<MaterialPtr> materials) : _materials(std::move(materials)) {}
  explicit MeshRenderer(MaterialPtr material) : _materials{std::move(material)} {}

  const std::vector<MaterialPtr>& Materials() const { return _materials; }
  void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
  /// The first material; nullptr when there is none.
  const MaterialPtr& GetMaterial() const;
  void SetMaterial(MaterialPtr material);
  bool Visible() const { return _visible; }
  /// Hides the mesh without disabling the component's hooks.
  void SetVisible(bool visible) { _visible = visible; }

 protected:
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  std::vector<MaterialPtr> _materials;
  bool _visible = true;
};

}  // namespace engine
