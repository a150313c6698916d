#pragma once
/// Holds the mesh its object's MeshRenderer draws.
#include "Engine/Core/Component.h"
#include "Engine/Render/Mesh.h"

namespace engine {

/// The geometry of an object.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(MeshPtr mesh) : _mesh(std::move(mesh)) {}
  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

 private:
  MeshPtr _mesh;
};

}  // namespace engine
