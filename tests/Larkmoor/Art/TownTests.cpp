/*
 * Builds the town from its layout file and checks it in two ways: through the object tree, for
 * names, colliders and meshes, and by casting rays through the physics scene. A test that casts
 * rays steps the runtime once after BuildTown and before its first ray. Objects are recognised by
 * name, such as Ground, Hedge or Tree with a number, so renaming them in the layout breaks the
 * tests. The last test builds from an edited copy of the layout in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/Town.h"
#include "tests/Larkmoor/Art/ArtFixture.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using testing::ArtTest;

// Works in the box's own space, so a turned or scaled box needs no special case. A point on a face
// counts as outside: with a Size().x of 4, a local x of 1.9 is inside and 2 is not.
bool Inside(const engine::BoxCollider& box, const engine::Vector3& point) {
  const engine::Vector3 local = box.GetTransform().InverseTransformPoint(point) - box.Center();
  const engine::Vector3 half = box.Size() * 0.5f;
  return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

TEST_F(ArtTest, TownHasItsSpotsAndStartsThePlayerInTheOpen) {
  engine::GameObject* town = BuildTown(nullptr);
  engine::Transform& root = town->GetTransform();
  for (const char* name :
       {"PlayerStart", "GateSpot_Reversi", "GateSpot_Gomoku", "GateSpot_MineSweeper", "GateSpot_Sudoku"}) {
    EXPECT_NE(root.FindDeep(name), nullptr) << name;
  }
  int warps = 0, quests = 0;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
    // rfind with position 0 tests only the start of the name: "WarpSpot_A" counts, "OldWarpSpot_A"
    // does not.
    warps += t.Name().rfind("WarpSpot_", 0) == 0 ? 1 : 0;
    quests += t.Name().rfind("QuestSpot_", 0) == 0 ? 1 : 0;
    for (engine::Transform* child : t.Children()) visit(*child);
  };
  visit(root);
  EXPECT_GE(warps, 2);
  EXPECT_GE(quests, 2);

  const engine::Vector3 start = root.FindDeep("PlayerStart")->Position();
  EXPECT_LT(std::abs(start.x), 5.0f);
  EXPECT_GT(start.z, -15.0f) << "in front of the gate, on the school's side of the street";
  // The body (a capsule 2 high) must not start inside anything solid.
  for (auto* box : town->GetComponentsInChildren<engine::BoxCollider>()) {
    // The ground is the one box the body is meant to stand on.
    if (box->GetGameObject().Name() == "Ground") continue;
    for (float y : {0.3f, 1.0f, 1.8f}) {
      EXPECT_FALSE(Inside(*box, start + engine::Vector3{0, y, 0})) << box->GetGameObject().Name();
    }
  }
  // The gate faces the player: a ray along the start's forward gets into the yard unblocked.
  engine::RaycastHit hit;
  const engine::Vector3 eye = start + engine::Vector3{0, 1.0f, 0};
  const engine::Vector3 forward = root.FindDeep("PlayerStart")->Forward();
  runtime->Step();
  // The message after << is evaluated only when the check fails, which is when the ray has hit
  // something and hit.collider is set.
  EXPECT_FALSE(engine::Physics::Raycast(eye, forward, hit, 8.0f)) << hit.collider->GetGameObject().Name();
  // The ray starts 1 above the start and is 5 long, so the ground may lie at most 4 below the
  // feet.
  EXPECT_TRUE(engine::Physics::Raycast(eye, {0, -1, 0}, hit, 5.0f)) << "ground under the start";
}

TEST_F(ArtTest, TownIsWalledSolidAndCheapToDraw) {
  engine::GameObject* town = BuildTown(nullptr);
  EXPECT_NE(town->GetComponent<engine::NavMeshSource>(), nullptr);
  const auto boxes = town->GetComponentsInChildren<engine::BoxCollider>();
  int solids = 0, hedges = 0;
  // Stays false if no box is called Ground, so a missing ground fails the same check as one that
  // is not navigable.
  bool navigableGround = false;
  for (auto* box : boxes) {
    EXPECT_FALSE(box->IsTrigger());
    // Every box counts, the ground and the hedges included.
    solids += 1;
    hedges += box->GetGameObject().Name() == "Hedge" ? 1 : 0;
    if (box->GetGameObject().Name() == "Ground") navigableGround = box->NavigationStatic();
  }
  EXPECT_TRUE(navigableGround);
  EXPECT_GT(solids, 100) << "buildings, trees, benches and lamps are all solid";
  EXPECT_EQ(hedges, 4);
  // Walking straight down the streets in any direction ends at the hedge, within the 100 x 100 town.
  runtime->Step();
  for (const engine::Vector3& direction :
       {engine::Vector3{1, 0, 0}, engine::Vector3{-1, 0, 0}, engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, -1}}) {
    engine::RaycastHit hit;
    // Rays along z start on the street at x = -31, rays along x at x = 0. With hedges about 50
    // from the centre the longest way is from z = -16 to 50, which is 66 and just under the limit
    // of 70.
    const engine::Vector3 from = direction.z != 0 ? engine::Vector3{-31, 1, -16} : engine::Vector3{0, 1, -16};
    ASSERT_TRUE(engine::Physics::Raycast(from, direction, hit, 200.0f));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Hedge");
    EXPECT_LT(hit.distance, 70.0f);
  }
  const auto renderers = town->GetComponentsInChildren<engine::MeshRenderer>();
  EXPECT_GT(renderers.size(), 0u);
  EXPECT_LT(renderers.size(), 300u);
}

TEST_F(ArtTest, WhatStandsManyTimesIsDrawnFromOneMesh) {
  // Every tree of a kind, every bench and every lamp is a copy of one model read once.
  engine::GameObject* town = BuildTown(nullptr);
  std::map<std::string, std::set<const engine::Mesh*>> meshes;
  std::map<std::string, int> copies;
  for (auto* filter : town->GetComponentsInChildren<engine::MeshFilter>()) {
    const std::string& name = filter->GetGameObject().Name();
    // Cuts the name at its first digit: "Tree12" becomes "Tree". A name without digits is kept
    // whole, because substr accepts npos as a length.
    const std::string kind = name.substr(0, name.find_first_of("0123456789"));
    // Stores the mesh's address, so two equal meshes loaded separately count as two.
    meshes[kind].insert(filter->GetMesh().get());
    ++copies[kind];
  }
  EXPECT_GT(copies["Tree"], 50);
  EXPECT_LE(meshes["Tree"].size(), 4u) << "four kinds of tree";
  EXPECT_GT(copies["Lamp"], 10);
  EXPECT_EQ(meshes["Lamp"].size(), 1u);
  // Also proves that there is a bench: with none, the lookup would create an empty set of size 0.
  EXPECT_EQ(meshes["Bench"].size(), 1u);
}

TEST_F(ArtTest, MovingABuildingInTheLayoutFileMovesItAndItsSolidBox) {
  // A copy of the town's layout with one house moved 6 units east and 3 north: no rebuild, just
  // the file.
  std::ifstream in(std::filesystem::path(LARKMOOR_SOURCE_ASSETS) / "Scenes/Town.json");
  std::stringstream text;
  text << in.rdbuf();
  auto layout = nlohmann::json::parse(text.str());
  engine::Vector3 before, after;
  for (auto& object : layout["objects"]) {
    if (object["name"] != "House01") continue;
    before = {object["position"][0].get<float>(), object["position"][1].get<float>(),
              object["position"][2].get<float>()};
    // A house at (-20, 0, 10) would go to (-14, 0, 13).
    after = before + engine::Vector3{6, 0, 3};
    object["position"] = {after.x, after.y, after.z};
  }
  ASSERT_NE(after, before) << "the layout has no House01";
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "Scenes");
  // Saved under a name of its own, so it does not compete with the packaged Town. The temporary
  // stream closes here, before BuildTown reads the file.
  std::ofstream(folder / "Scenes/MovedTown.json") << layout.dump(2);
  engine::Resources::Registry().AddAssetFolder(folder.Path(), true);

  engine::GameObject* town = BuildTown(nullptr, "Scenes/MovedTown");
  engine::Transform* house = town->GetTransform().FindDeep("House01");
  ASSERT_NE(house, nullptr);
  EXPECT_LT(glm::length(house->Position() - after), 1e-4f);
  auto* solid = house->GetGameObject().GetComponentInChildren<engine::BoxCollider>();
  ASSERT_NE(solid, nullptr);
  EXPECT_TRUE(Inside(*solid, after + engine::Vector3{0, 1, 0})) << "the house's solid box went with it";
  // The move has to be larger than half the house on at least one axis, or the old centre would
  // still lie inside the box.
  EXPECT_FALSE(Inside(*solid, before + engine::Vector3{0, 1, 0}));
  // In the scene's physics too: from above, the new place is the house, the old one open ground.
  runtime->Step();
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(after + engine::Vector3{0, 20, 0}, {0, -1, 0}, hit, 30));
  EXPECT_EQ(&hit.collider->GetGameObject(), &solid->GetGameObject());
  // Aims 3 west and 2 south of the old centre, away from the move, so this ray passes 9 and 5
  // units from the new centre and misses the house.
  ASSERT_TRUE(engine::Physics::Raycast(before + engine::Vector3{-3, 20, -2}, {0, -1, 0}, hit, 30));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "Ground");
}

}  // namespace
}  // namespace larkmoor
