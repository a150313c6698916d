#pragma once
/// How a navigation mesh is built: the agent it is made for and the voxel size of the build.

namespace engine {

/// Agent size and voxel size of a navigation-mesh build.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  /// The highest ledge an agent steps onto.
  float agentClimb = 0.4f;
  /// Degrees.
  float agentMaxSlope = 45.0f;
  /// Horizontal voxel size; smaller is more exact and slower to build.
  float cellSize = 0.2f;
  float cellHeight = 0.1f;

  bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace engine
