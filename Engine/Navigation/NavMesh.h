#pragma once
/// A navigation mesh built by Recast from a triangle soup, and path queries on it by Detour.
/// Plain library code: the components reach it through NavigationWorld.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Physics/TriangleMesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using NavPolyRef = std::uint64_t;

enum class NavPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

/// A point on the mesh and the polygon it lies in.
struct NavLocation {
  Vector3 position{0.0f};
  NavPolyRef poly = 0;
};

/// One built navigation mesh with its path query.
class NavMesh {
 public:
  /// The most corners a path has.
  static constexpr int MaxPathCorners = 256;

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// Builds from every triangle of `geometry`; nullptr when nothing walkable comes out, with the
  /// reason in `error` when given.
  static std::unique_ptr<NavMesh> Build(const TriangleMesh& geometry, const NavMeshBuildSettings& settings,
                                        std::string* error = nullptr);
  /// A mesh from the bytes Data() gave (a mesh built ahead and stored); nullptr when they are not
  /// a mesh, with the reason in `error` when given.
  static std::unique_ptr<NavMesh> FromData(const std::vector<std::uint8_t>& data, const NavMeshBuildSettings& settings,
                                           std::string* error = nullptr);
  /// The mesh as bytes, to store it and load it again with FromData.
  std::vector<std::uint8_t> Data() const;

  /// The nearest point on the mesh within `extents` (half sizes of the search box).
  std::optional<NavLocation> Nearest(const Vector3& point, const Vector3& extents = Vector3{2, 4, 2}) const;
  /// The corners of the shortest path from `from` to `to`, both included. A Partial path ends
  /// at the reachable point nearest to `to`.
  NavPathStatus FindPath(const NavLocation& from, const NavLocation& to, std::vector<Vector3>& corners) const;
  /// Moves from `from` towards `target` along the surface, stopping at walls.
  NavLocation MoveAlongSurface(const NavLocation& from, const Vector3& target) const;
  std::size_t PolygonCount() const;
  const NavMeshBuildSettings& Settings() const { return _settings; }

 private:
  NavMesh() = default;
  /// Takes the packed mesh data (freed by the mesh from then on, whatever happens).
  static std::unique_ptr<NavMesh> FromPacked(unsigned char* data, int size, const NavMeshBuildSettings& settings,
                                             std::string* error);

  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  std::unique_ptr<dtQueryFilter> _filter;
  NavMeshBuildSettings _settings;
};

}  // namespace engine
