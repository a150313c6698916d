#pragma once
/// The navigation mesh of one runtime: built from the navigation-static colliders when a scene
/// has loaded, or on demand, and shared by every NavMeshAgent.
#include <cstdint>
#include <memory>

#include "Engine/Core/RuntimeService.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/TriangleMesh.h"

namespace engine {

class PhysicsWorld;

/// The per-runtime navigation service.
class NavigationWorld : public RuntimeService {
 public:
  /// Rebuilds from the colliders marked navigation-static (or under a NavMeshSource); false
  /// (and no mesh) when they give nothing walkable.
  bool Build();
  /// The mesh, built now if there is none yet.
  const NavMesh* Mesh();
  /// Counts rebuilds, so agents know their polygons are stale.
  std::uint64_t Generation() const { return _generation; }
  const NavMeshBuildSettings& Settings() const { return _settings; }
  void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }
  /// The nearest point on the mesh within `maxDistance` of `point`.
  std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance);

  /// The surfaces the mesh is built from, every triangle turned to face up where its mesh had
  /// them the other way round.
  static TriangleMesh CollectSources(const PhysicsWorld& physics);

  void OnSceneLoaded(Scene& scene) override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  std::unique_ptr<NavMesh> _mesh;
  NavMeshBuildSettings _settings;
  std::uint64_t _generation = 0;
  bool _attempted = false;
};

}  // namespace engine
