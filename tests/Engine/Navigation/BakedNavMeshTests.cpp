// A navigation mesh baked ahead is loaded for exactly the colliders it was baked from; a moved
// collider, other settings or a damaged file mean a mesh built at load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/BakedNavMesh.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Resources/Resources.h"
#include "tests/Support/TempFolder.h"

namespace engine::testing {
namespace {

/// A floor with a block on it under a source that names "Test/Yard" as its baked mesh.
GameObject* Yard(const Vector3& block) {
  // Everything hangs below one parent that carries the NavMeshSource, so floor and block both
  // count as surfaces without being marked themselves.
  GameObject* yard = GameObject::Create("Yard");
  yard->AddComponent<NavMeshSource>()->SetBakedMesh("Test/Yard");
  GameObject* floor = GameObject::Create("Floor", &yard->GetTransform());
  // The floor is 1 unit thick, so a centre at y = -0.5 puts its top at y = 0. The block is 2 high
  // and rests on that top when `block.y` is 1.
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>(Vector3{20, 1, 20});
  GameObject* wall = GameObject::Create("Block", &yard->GetTransform());
  wall->GetTransform().SetPosition(block);
  wall->AddComponent<BoxCollider>(Vector3{3, 2, 3});
  return yard;
}

// Gathers the triangles the fingerprint is taken from, out of the current Runtime. Transforms are
// synced first because the colliders were placed just before and no step has run since; without it
// the physics world could still hold their old poses.
TriangleMesh Surfaces() {
  auto& physics = Runtime::Current().GetService<PhysicsWorld>();
  physics.SyncTransforms();
  return NavigationWorld::CollectSources(physics);
}

TEST(BakedNavMesh, TheFingerprintFollowsTheSurfacesAndSettingsNotTheirOrder) {
  Runtime runtime;
  Yard({0, 1, 0});
  const TriangleMesh surfaces = Surfaces();
  const NavMeshBuildSettings settings;
  const std::uint64_t print = NavMeshFingerprint(surfaces, settings);
  TriangleMesh reversed = surfaces;
  // Swaps triangle t with its mirror from the end, index by index. The corners inside a triangle
  // keep their order, so the winding stays and just the order of the triangles changes; with an
  // odd count the middle one stays put.
  for (std::size_t t = 0; t < reversed.TriangleCount() / 2; ++t) {
    for (int k = 0; k < 3; ++k) {
      std::swap(reversed.indices[t * 3 + k], reversed.indices[(reversed.TriangleCount() - 1 - t) * 3 + k]);
    }
  }
  EXPECT_EQ(NavMeshFingerprint(reversed, settings), print);
  TriangleMesh moved = surfaces;
  // A shift of one centimetre on a single vertex is enough to count as other surfaces.
  moved.vertices[5].x += 0.01f;
  EXPECT_NE(NavMeshFingerprint(moved, settings), print);
  NavMeshBuildSettings wider;
  wider.agentRadius = 0.6f;
  EXPECT_NE(NavMeshFingerprint(surfaces, wider), print);

  // Stored and read back whole; cut or changed, it is refused.
  const auto mesh = NavMesh::Build(surfaces, settings);
  ASSERT_NE(mesh, nullptr);
  const auto bytes = EncodeBakedNavMesh({print, settings, mesh->Data()});
  auto read = DecodeBakedNavMesh(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->fingerprint, print);
  EXPECT_EQ(read->data, mesh->Data());
  std::string error;
  // Seven bytes are missing from the end, so the length gives it away.
  EXPECT_FALSE(DecodeBakedNavMesh({bytes.begin(), bytes.end() - 7}, &error));
  EXPECT_EQ(error, "cut short");
  auto changed = bytes;
  // Flipping one bit in the middle leaves the length right, so this has to be caught by a check of
  // the contents, and it is told apart from a short file by its error.
  changed[changed.size() / 2] ^= 0x40;
  EXPECT_FALSE(DecodeBakedNavMesh(changed, &error));
  EXPECT_EQ(error, "changed");
  EXPECT_FALSE(DecodeBakedNavMesh({'n', 'o'}, &error));
}

TEST(BakedNavMesh, TheSceneLoadsItWhileItsCollidersAreWhatItWasBakedFrom) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Test");
  {
    // The baking runtime lives in its own scope, so it is gone before the loading runtimes below
    // are created.
    Runtime baking;
    Yard({0, 1, 0});
    const TriangleMesh surfaces = Surfaces();
    const NavMeshBuildSettings settings;
    // Fingerprint and mesh come from the same surfaces and the same default settings; the first
    // case below is loaded as baked only if Build arrives at that fingerprint again.
    const auto bytes =
        EncodeBakedNavMesh({NavMeshFingerprint(surfaces, settings), settings, NavMesh::Build(surfaces, settings)->Data()});
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete before it is loaded. Its path under the folder is the name given in Yard plus
    // ".navmesh".
    std::ofstream(folder.Path() / "Test" / "Yard.navmesh", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  struct Case {
    Vector3 block;
    NavigationWorld::Origin origin;
  };
  // The first case repeats the baked position. The second moves the block 4 units along x, which
  // changes the fingerprint, so the file is passed over.
  for (const Case& c : {Case{{0, 1, 0}, NavigationWorld::Origin::Baked}, Case{{4, 1, 0}, NavigationWorld::Origin::Built}}) {
    Runtime runtime;
    // The folder has to be known before Build looks for the baked mesh.
    Resources::Registry().AddAssetFolder(folder.Path(), true);
    Yard(c.block);
    auto& navigation = runtime.GetService<NavigationWorld>();
    ASSERT_TRUE(navigation.Build());
    EXPECT_EQ(navigation.MeshOrigin(), c.origin) << c.block.x;
    // Either way the block is cut out of it.
    const auto on = navigation.SamplePosition({c.block.x, 0, c.block.z}, 0.3f);
    // The block reaches 1.5 units from its centre, so a search of 0.3 around that centre finds no
    // walkable edge.
    EXPECT_FALSE(on.has_value()) << c.block.x;
    EXPECT_TRUE(navigation.SamplePosition({-7, 0, -7}, 0.3f).has_value());
  }

  // A file that is not a mesh is reported, and the mesh built.
  std::ofstream(folder.Path() / "Test" / "Yard.navmesh", std::ios::binary | std::ios::trunc) << "not a mesh";
  Runtime runtime;
  Resources::Registry().AddAssetFolder(folder.Path(), true);
  // Capturing starts before Build, so the one warning expected from it is counted.
  LogCapture log;
  Yard({0, 1, 0});
  auto& navigation = runtime.GetService<NavigationWorld>();
  ASSERT_TRUE(navigation.Build());
  EXPECT_EQ(navigation.MeshOrigin(), NavigationWorld::Origin::Built);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine::testing
