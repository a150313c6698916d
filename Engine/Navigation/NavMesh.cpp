/*
 * Builds a single-tile navigation mesh from triangles with Recast and answers position and path
 * questions on it with Detour. Build voxelises the triangles, filters and shrinks the walkable
 * area, turns it into polygons and packs them; FromData starts from bytes packed earlier, and both
 * end in FromPacked, which sets up the mesh, query and filter. Queries pass locations around: a
 * point together with its polygon, where polygon 0 means off the mesh. The usual order is Nearest
 * to get a location, then FindPath or MoveAlongSurface from it.
 */
#include "Engine/Navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourAlloc.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Build stores this bit in the polygon flags and FromPacked filters by it. It is part of the
// packed bytes, so after a change here, meshes stored earlier would no longer pass the filter.
constexpr unsigned short WalkableFlag = 1;
// The longest polygon corridor FindPath can hold. A longer one is cut off before the goal polygon
// and so is reported as Partial.
constexpr int MaxPathPolys = 1024;
constexpr int MaxVisited = 16;
// Size of the search's node pool. When it runs out, Detour returns the best path found so far,
// which FindPath reports as Partial.
constexpr int QueryNodes = 4096;

// Recast's intermediate results, freed whatever happens.
struct BuildState {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  // The early returns in Build rely on this. Recast's free functions accept null, so stages that
  // were never reached do no harm.
  ~BuildState() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

NavMesh::~NavMesh() {
  // The query refers to the mesh, so it goes first. Both calls accept null, which lets a half-made
  // mesh from a failed FromPacked be destroyed.
  dtFreeNavMeshQuery(_query);
  dtFreeNavMesh(_mesh);
}

std::unique_ptr<NavMesh> NavMesh::Build(const TriangleMesh& geometry, const NavMeshBuildSettings& settings,
                                        std::string* error) {
  const int vertexCount = static_cast<int>(geometry.vertices.size());
  const int triangleCount = static_cast<int>(geometry.TriangleCount());
  if (vertexCount == 0 || triangleCount == 0) {
    Fail(error, "no geometry");
    return nullptr;
  }
  // Recast reads the vertices as one run of floats, so Vector3 must stay exactly three floats
  // without padding.
  const float* vertices = &geometry.vertices[0].x;
  const int* triangles = geometry.indices.data();

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentMaxSlope;
  // Units become whole cells, rounded to the cautious side: headroom and radius up, climb down.
  // With cells 0.3 wide and 0.2 high, a radius of 0.5 gives 2 cells, a height of 1.9 gives 10 and
  // a climb of 0.5 gives 2.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Areas count cells, not units: isolated regions under 64 cells are dropped, and those under 400
  // are merged into a neighbour where possible. At a cell size of 0.5, 64 cells cover 16 square
  // units.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  // Six is also the most vertices Detour accepts per polygon, so a larger value would make the
  // packing fail.
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
  // A margin of one cell keeps flat or thin geometry from giving an empty grid.
  for (int axis = 0; axis < 3; ++axis) {
    config.bmin[axis] -= config.cs;
    config.bmax[axis] += config.cs;
  }
  // Must follow the widening above, or the grid would not cover the margin.
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  BuildState state;
  state.solid = rcAllocHeightfield();
  if (!state.solid || !rcCreateHeightfield(&context, *state.solid, config.width, config.height, config.bmin,
                                           config.bmax, config.cs, config.ch)) {
    Fail(error, "could not make the height field");
    return nullptr;
  }
  // Triangles start as not walkable, and the next call marks only those facing up within the slope
  // limit. The others are still rasterised, so walls and steep faces block the way.
  std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles, triangleCount,
                          areas.data());
  if (std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end()) {
    Fail(error, "nothing walkable");
    return nullptr;
  }
  if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *state.solid,
                            config.walkableClimb)) {
    Fail(error, "could not rasterise the triangles");
    return nullptr;
  }
  // The order matters: this filter can make low obstacles such as kerbs walkable again, while the
  // next two take away ledges and places without headroom. Run last, it could bring back what they
  // removed.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *state.solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *state.solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *state.solid);

  state.compact = rcAllocCompactHeightfield();
  // Each step works on the result of the one before. Eroding by the radius before the regions are
  // made lets queries treat the agent as a point that still keeps its distance from walls.
  if (!state.compact ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *state.solid, *state.compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *state.compact) ||
      !rcBuildDistanceField(&context, *state.compact) ||
      !rcBuildRegions(&context, *state.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    Fail(error, "could not build the walkable regions");
    return nullptr;
  }
  state.contours = rcAllocContourSet();
  state.polys = rcAllocPolyMesh();
  state.detail = rcAllocPolyMeshDetail();
  if (!state.contours || !state.polys || !state.detail ||
      !rcBuildContours(&context, *state.compact, config.maxSimplificationError, config.maxEdgeLen, *state.contours) ||
      !rcBuildPolyMesh(&context, *state.contours, config.maxVertsPerPoly, *state.polys) ||
      !rcBuildPolyMeshDetail(&context, *state.polys, *state.compact, config.detailSampleDist,
                             config.detailSampleMaxError, *state.detail)) {
    Fail(error, "could not build the polygons");
    return nullptr;
  }
  // Possible even though walkable triangles were found: a platform narrower than the agent's
  // diameter is eroded away completely.
  if (state.polys->npolys == 0) {
    Fail(error, "nothing walkable");
    return nullptr;
  }
  // Polygons store their vertex indices in 16 bits, with 0xFFFF reserved to mean no vertex.
  if (state.polys->nverts >= 0xFFFF) {
    Fail(error, "too many vertices for one tile");
    return nullptr;
  }
  // The query filter skips polygons whose flags are 0, so without this loop no query would find
  // anything.
  for (int i = 0; i < state.polys->npolys; ++i) {
    state.polys->flags[i] = state.polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = state.polys->verts;
  params.vertCount = state.polys->nverts;
  params.polys = state.polys->polys;
  params.polyAreas = state.polys->areas;
  params.polyFlags = state.polys->flags;
  params.polyCount = state.polys->npolys;
  params.nvp = state.polys->nvp;
  params.detailMeshes = state.detail->meshes;
  params.detailVerts = state.detail->verts;
  params.detailVertsCount = state.detail->nverts;
  params.detailTris = state.detail->tris;
  params.detailTriCount = state.detail->ntris;
  // Detour wants these three in world units, not in the cell counts held by config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, state.polys->bmin);
  rcVcopy(params.bmax, state.polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Fail(error, "could not pack the mesh");
    return nullptr;
  }
  // The buffer came from Detour's allocator and changes owner here; it must not be touched or
  // freed afterwards.
  return FromPacked(data, dataSize, settings, error);
}

std::unique_ptr<NavMesh> NavMesh::FromPacked(unsigned char* data, int size, const NavMeshBuildSettings& settings,
                                             std::string* error) {
  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->_settings = settings;
  mesh->_mesh = dtAllocNavMesh();
  // A failed init has not taken the buffer, so it is freed here. After a successful one the tile
  // owns it, and a failure further down frees it along with the mesh.
  if (!mesh->_mesh || dtStatusFailed(mesh->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Fail(error, "could not load the mesh");
    return nullptr;
  }
  mesh->_query = dtAllocNavMeshQuery();
  if (!mesh->_query || dtStatusFailed(mesh->_query->init(mesh->_mesh, QueryNodes))) {
    Fail(error, "could not make the path query");
    return nullptr;
  }
  mesh->_filter = std::make_unique<dtQueryFilter>();
  mesh->_filter->setIncludeFlags(WalkableFlag);
  return mesh;
}

std::unique_ptr<NavMesh> NavMesh::FromData(const std::vector<std::uint8_t>& data, const NavMeshBuildSettings& settings,
                                           std::string* error) {
  // Detour checks the header's magic and version before it takes the tile.
  if (data.size() < sizeof(dtMeshHeader)) {
    Fail(error, "too short for a mesh");
    return nullptr;
  }
  // The tile keeps its buffer and frees it with Detour's allocator, so it needs a copy of its own
  // and the caller's vector stays untouched.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
  if (!copy) {
    Fail(error, "out of memory");
    return nullptr;
  }
  std::copy(data.begin(), data.end(), copy);
  return FromPacked(copy, static_cast<int>(data.size()), settings, error);
}

std::vector<std::uint8_t> NavMesh::Data() const {
  // The const pointer is needed: Detour's non-const getTile overload is private. Tile 0 is the
  // whole mesh, since it is set up from a single tile.
  const dtNavMesh* mesh = _mesh;
  const dtMeshTile* tile = mesh->getTile(0);
  if (!tile || !tile->data) return {};
  return {tile->data, tile->data + tile->dataSize};
}

std::size_t NavMesh::PolygonCount() const {
  const dtNavMesh* mesh = _mesh;
  const dtMeshTile* tile = mesh->getTile(0);
  return tile && tile->header ? static_cast<std::size_t>(tile->header->polyCount) : 0;
}

std::optional<NavLocation> NavMesh::Nearest(const Vector3& point, const Vector3& extents) const {
  NavLocation location;
  dtPolyRef ref = 0;
  float nearest[3];
  // An empty search box still counts as success in Detour and shows only as a reference of 0.
  if (dtStatusFailed(_query->findNearestPoly(&point.x, &extents.x, _filter.get(), &ref, nearest)) || ref == 0) {
    return std::nullopt;
  }
  location.poly = ref;
  location.position = Vector3{nearest[0], nearest[1], nearest[2]};
  return location;
}

// Works in two stages: findPath gives the corridor of polygons, then findStraightPath pulls a line
// tight through it and yields the corners. An Invalid result leaves corners empty.
NavPathStatus NavMesh::FindPath(const NavLocation& from, const NavLocation& to, std::vector<Vector3>& corners) const {
  corners.clear();
  if (from.poly == 0 || to.poly == 0) return NavPathStatus::Invalid;
  dtPolyRef path[MaxPathPolys];
  int pathCount = 0;
  dtStatus status = _query->findPath(from.poly, to.poly, &from.position.x, &to.position.x, _filter.get(), path,
                                     &pathCount, MaxPathPolys);
  if (dtStatusFailed(status) || pathCount == 0) return NavPathStatus::Invalid;
  const bool partial = path[pathCount - 1] != to.poly || dtStatusDetail(status, DT_PARTIAL_RESULT);
  Vector3 end = to.position;
  // The corridor stops short of the goal, so the end moves to the point of its last polygon
  // closest to the goal.
  if (path[pathCount - 1] != to.poly) {
    float clamped[3];
    if (dtStatusSucceed(_query->closestPointOnPoly(path[pathCount - 1], &to.position.x, clamped, nullptr))) {
      end = Vector3{clamped[0], clamped[1], clamped[2]};
    }
  }
  float straight[NavMesh::MaxPathCorners * 3];
  int cornerCount = 0;
  status = _query->findStraightPath(&from.position.x, &end.x, path, pathCount, straight, nullptr, nullptr, &cornerCount,
                                    NavMesh::MaxPathCorners);
  if (dtStatusFailed(status) || cornerCount == 0) return NavPathStatus::Invalid;
  corners.reserve(cornerCount);
  for (std::size_t i = 0; i < static_cast<std::size_t>(cornerCount); ++i) {
    corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  }
  return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

NavLocation NavMesh::MoveAlongSurface(const NavLocation& from, const Vector3& target) const {
  if (from.poly == 0) return from;
  float result[3];
  dtPolyRef visited[MaxVisited];
  int visitedCount = 0;
  if (dtStatusFailed(_query->moveAlongSurface(from.poly, &from.position.x, &target.x, _filter.get(), result, visited,
                                              &visitedCount, MaxVisited)) ||
      visitedCount == 0) {
    return from;
  }
  NavLocation moved;
  // The visited polygons run from the start to where the move ended, so the last one holds the
  // result.
  moved.poly = visited[visitedCount - 1];
  moved.position = Vector3{result[0], result[1], result[2]};
  float height = 0.0f;
  // Detour's move does not follow the surface height, so it is looked up on the detail mesh. If
  // that fails, the height from the move stays.
  if (dtStatusSucceed(_query->getPolyHeight(moved.poly, result, &height))) moved.position.y = height;
  return moved;
}

}  // namespace engine
