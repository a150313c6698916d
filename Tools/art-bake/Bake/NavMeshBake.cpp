#include "Tools/art-bake/Bake/NavMeshBake.h"

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Layout/SceneLayout.h"
#include "Engine/Navigation/BakedNavMesh.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Resources/Resources.h"

namespace artbake {

std::vector<std::uint8_t> BakeNavMesh(const std::filesystem::path& assets, const std::string& layoutPath) {
  // The layout built as the game builds it, in a runtime of its own: the same solids make the
  // same surfaces, and so the fingerprint the scene finds when it loads.
  engine::Runtime runtime;
  runtime.GetService<engine::ResourceRegistry>().AddAssetFolder(assets, true);
  engine::SceneLayout layout = engine::ReadSceneLayout(layoutPath);
  if (!layout.readable) throw std::runtime_error("cannot read the layout " + layoutPath);
  // Only the solids count: the models need not be read.
  for (engine::LayoutObject& object : layout.objects) object.model.clear();
  engine::BuildSceneLayout(layout, "Layout")->AddComponent<engine::NavMeshSource>();
  auto& physics = runtime.GetService<engine::PhysicsWorld>();
  physics.SyncTransforms();
  const engine::TriangleMesh surfaces = engine::NavigationWorld::CollectSources(physics);
  const engine::NavMeshBuildSettings settings = runtime.GetService<engine::NavigationWorld>().Settings();
  std::string error;
  const auto mesh = engine::NavMesh::Build(surfaces, settings, &error);
  if (!mesh) throw std::runtime_error("the navigation mesh of " + layoutPath + " cannot be built: " + error);
  return engine::EncodeBakedNavMesh({engine::NavMeshFingerprint(surfaces, settings), settings, mesh->Data()});
}

std::vector<Recipe> NavMeshRecipes(const std::filesystem::path& assets) {
  return {{"Scenes/Town.navmesh", [assets] { return BakeNavMesh(assets, "Scenes/Town"); }}};
}

}  // namespace artbake
