/*
 * Builds navigation meshes straight from triangle soups, with no runtime or scene, and queries
 * them. Points are first snapped to the mesh with Nearest, and the locations it returns are what
 * FindPath and MoveAlongSurface work from. The same small town serves the path, island and sliding
 * tests, while a lone wall and an empty soup cover the builds that must fail.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Navigation/NavMesh.h"

namespace engine::testing {
namespace {

float PathLength(const std::vector<Vector3>& corners) {
  float length = 0.0f;
  // Counting from 1 makes a path with no corners or a single one 0 long, without reading out of
  // bounds.
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
  return length;
}

// A 20 x 20 floor with its top at y = 0, a 4 x 4 block standing in its middle, and a raised
// platform off to the side that no slope reaches.
TriangleMesh Town() {
  TriangleMesh soup;
  // AppendBox takes half extents: {10, 0.5, 10} around y = -0.5 spans 20 x 1 x 20 and ends at y =
  // 0.
  soup.AppendBox(glm::translate(Matrix4x4{1.0f}, Vector3{0, -0.5f, 0}), {10, 0.5f, 10});
  soup.AppendBox(glm::translate(Matrix4x4{1.0f}, Vector3{0, 1, 0}), {2, 1, 2});
  // The platform's top is at y = 3.5 and it covers z from 17 to 23, a gap of 7 units from the
  // floor's edge at z = 10.
  soup.AppendBox(glm::translate(Matrix4x4{1.0f}, Vector3{0, 3, 20}), {3, 0.5f, 3});
  return soup;
}

TEST(NavMeshTest, PathGoesAroundTheBlock) {
  auto mesh = NavMesh::Build(Town(), NavMeshBuildSettings{});
  ASSERT_NE(mesh, nullptr);
  auto from = mesh->Nearest({-8, 0, 0});
  auto to = mesh->Nearest({8, 0, 0});
  ASSERT_TRUE(from && to);
  EXPECT_NEAR(from->position.y, 0.0f, 0.15f);
  std::vector<Vector3> corners;
  ASSERT_EQ(mesh->FindPath(*from, *to, corners), NavPathStatus::Complete);
  // Start, at least one turn and the end; two corners would be a line through the block.
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(glm::length(corners.back() - to->position), 0.0f, 1e-3f);
  EXPECT_GT(PathLength(corners), 16.5f);
  EXPECT_LT(PathLength(corners), 20.0f);
  // No corner lies inside the block grown by the agent radius.
  for (const auto& corner : corners) {
    EXPECT_FALSE(std::abs(corner.x) < 2.4f && std::abs(corner.z) < 2.4f) << corner.x << "," << corner.z;
  }
}

TEST(NavMeshTest, UnreachableGoalGivesAPartialPathAndNothingWalkableGivesNoMesh) {
  auto mesh = NavMesh::Build(Town(), NavMeshBuildSettings{});
  ASSERT_NE(mesh, nullptr);
  auto from = mesh->Nearest({-8, 0, 0});
  auto island = mesh->Nearest({0, 3.5f, 20});
  ASSERT_TRUE(from && island);
  std::vector<Vector3> corners;
  EXPECT_EQ(mesh->FindPath(*from, *island, corners), NavPathStatus::Partial);
  // The partial path has to end on the floor, which stops at z = 10, not on the platform.
  EXPECT_LT(corners.back().z, 10.0f);

  // A wall alone: nothing to stand on.
  TriangleMesh wall;
  // The quad stands upright in the plane x = 0, so its normal is horizontal and it is too steep to
  // walk on.
  wall.vertices = {{0, 0, 0}, {0, 5, 0}, {0, 5, 5}, {0, 0, 5}};
  wall.indices = {0, 1, 2, 0, 2, 3};
  std::string error;
  EXPECT_EQ(NavMesh::Build(wall, NavMeshBuildSettings{}, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(NavMesh::Build(TriangleMesh{}, NavMeshBuildSettings{}), nullptr);
}

TEST(NavMeshTest, MovingAlongTheSurfaceStopsAtTheBlock) {
  auto mesh = NavMesh::Build(Town(), NavMeshBuildSettings{});
  ASSERT_NE(mesh, nullptr);
  auto start = mesh->Nearest({-5, 0, 0});
  ASSERT_TRUE(start);
  // The target is the block's centre. The block's face is at x = -2, so the move must end short of
  // it, between -3 and -2.3, with the agent's clearance kept.
  NavLocation moved = mesh->MoveAlongSurface(*start, {0, 0, 0});
  EXPECT_LT(moved.position.x, -2.3f);
  EXPECT_GT(moved.position.x, -3.0f);
}

}  // namespace
}  // namespace engine::testing
