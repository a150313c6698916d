#pragma once
/// The navigation mesh of one runtime: built from the navigation-static colliders when a scene
/// has loaded, or on demand, and shared by every NavMeshAgent.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/RuntimeService.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/TriangleMesh.h"

namespace engine {

class NavMeshSource;
class PhysicsWorld;

/// The per-runtime navigation service.
class NavigationWorld : public RuntimeService {
 public:
  /// How the current mesh came about.
  enum class Origin { None = 0, Built = 1, Baked = 2 };

  /// Rebuilds from the colliders marked navigation-static (or under a NavMeshSource), or loads
  /// the mesh a source names when it was baked from exactly these colliders; false (and no mesh)
  /// when they give nothing walkable.
  bool Build();
  Origin MeshOrigin() const { return _origin; }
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

  void AddSource(NavMeshSource& source);
  void RemoveSource(NavMeshSource& source);

 private:
  /// The baked mesh a source names, when it fits `surfaces`.
  std::unique_ptr<NavMesh> LoadBaked(const TriangleMesh& surfaces) const;

  std::vector<NavMeshSource*> _sources;
  Origin _origin = Origin::None;
  std::unique_ptr<NavMesh> _mesh;
  NavMeshBuildSettings _settings;
  std::uint64_t _generation = 0;
  bool _attempted = false;
};

}  // namespace engine
