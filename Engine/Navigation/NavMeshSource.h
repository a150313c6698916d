#pragma once
/// Marks an object whose colliders (its own and its children's) the navigation mesh is built
/// from: the ground, buildings, walls.
#include "Engine/Core/Component.h"

namespace engine {

/// Puts an object's colliders into the navigation mesh.
class NavMeshSource : public Component {
 protected:
  /// Makes sure the runtime's navigation joins the frame, so the mesh is built when the scene
  /// has loaded.
  void JoinSystems() override;
};

}  // namespace engine
