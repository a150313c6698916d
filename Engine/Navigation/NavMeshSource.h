#pragma once
/// Marks an object whose colliders (its own and its children's) the navigation mesh is built
/// from: the ground, buildings, walls. It may name a mesh baked ahead for those colliders (a
/// resource path: "Scenes/Town" is the file "Scenes/Town.navmesh"), which is loaded instead of
/// building one as long as the colliders are what it was baked from.
#include <string>

#include "Engine/Core/Component.h"

namespace engine {

/// Puts an object's colliders into the navigation mesh.
class NavMeshSource : public Component {
 public:
  const std::string& BakedMesh() const { return _bakedMesh; }
  void SetBakedMesh(std::string path) { _bakedMesh = std::move(path); }

 protected:
  /// Joins the runtime's navigation, so the mesh is built when the scene has loaded.
  void JoinSystems() override;
  void LeaveSystems() override;

 private:
  std::string _bakedMesh;
};

}  // namespace engine
