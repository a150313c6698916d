#include "Larkmoor/Art/Town.h"

#include "Engine/Layout/SceneLayout.h"
#include "Engine/Navigation/NavMeshSource.h"

namespace larkmoor {

engine::GameObject* BuildTown(engine::Transform* parent, const std::string& layoutPath) {
  engine::GameObject* town = engine::LoadSceneLayout(layoutPath, "Town", parent);
  // The navigation mesh is built from everything solid below the town.
  town->AddComponent<engine::NavMeshSource>();
  return town;
}

}  // namespace larkmoor
