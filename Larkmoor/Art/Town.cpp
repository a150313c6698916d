#include "Larkmoor/Art/Town.h"

#include "Engine/Layout/SceneLayout.h"
#include "Engine/Navigation/BakedNavMesh.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {

engine::GameObject* BuildTown(engine::Transform* parent, const std::string& layoutPath) {
  engine::GameObject* town = engine::LoadSceneLayout(layoutPath, "Town", parent);
  // The navigation mesh is built from everything solid below the town; the mesh baked with the
  // art beside the layout is loaded instead while the town's colliders are what it was baked for.
  auto* source = town->AddComponent<engine::NavMeshSource>();
  if (engine::Resources::Registry().FindFile(layoutPath, {engine::BakedNavMeshExtension})) source->SetBakedMesh(layoutPath);
  return town;
}

}  // namespace larkmoor
