/*
 * Drives a NavMeshAgent frame by frame over a small yard and checks where it walks, how it stops
 * and how it is put elsewhere. The fixture owns a Runtime, and SetUp fills it with ground,
 * obstacles and a walker before each test. Stepping the runtime moves the agent; the tests then
 * read its transform, velocity and remaining distance. The last test leaves the walker alone, adds
 * a mesh and asks NavigationWorld directly.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"

namespace engine::testing {
namespace {

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<NavMeshSource>();
    GameObject* floor = GameObject::Create("Floor", &ground->GetTransform());
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>(Vector3{30, 1, 30});
    GameObject* block = GameObject::Create("Block");
    block->GetTransform().SetPosition({0, 1, 0});
    // The block is no child of the ground's source, so it has to be marked static itself to be cut
    // out of the mesh.
    block->AddComponent<BoxCollider>(Vector3{4, 2, 4})->SetNavigationStatic(true);
    // Not a source: agents walk through where it stands.
    GameObject* loose = GameObject::Create("Loose");
    loose->GetTransform().SetPosition({0, 1, 8});
    loose->AddComponent<BoxCollider>(Vector3{4, 2, 4});

    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({-8, 0, 0});
    _agent = walker->AddComponent<NavMeshAgent>();
  }
  // Constructed with the fixture, before SetUp, because the objects made there need a living
  // runtime.
  Runtime _runtime;
  NavMeshAgent* _agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundTheBlockToItsDestination) {
  // No Build call comes first: setting a destination has to be enough to get a mesh to plan on.
  ASSERT_TRUE(_agent->SetDestination({8, 0, 0}));
  EXPECT_TRUE(_agent->HasPath());
  const float planned = _agent->RemainingDistance();
  // The straight line is 16 units and runs through the block, so a plan longer than 16.5 shows the
  // detour.
  EXPECT_GT(planned, 16.5f);

  float previous = planned;
  int frames = 0;
  // The cap of 450 frames, 15 seconds at 30 frames a second, keeps a stuck agent from looping
  // forever.
  for (; frames < 30 * 15 && _agent->HasPath(); ++frames) {
    _runtime.Step();
    Vector3 p = _agent->GetTransform().Position();
    // 2.3 is the block's half width of 2 plus 0.3 of the clearance the agent keeps.
    ASSERT_FALSE(std::abs(p.x) < 2.3f && std::abs(p.z) < 2.3f) << "inside the block at frame " << frames;
    EXPECT_LE(glm::length(_agent->Velocity()), _agent->Speed() + 1e-3f);
    EXPECT_LE(_agent->RemainingDistance(), previous + 1e-3f);
    previous = _agent->RemainingDistance();
  }
  EXPECT_FALSE(_agent->HasPath());
  EXPECT_NEAR(glm::length(_agent->GetTransform().Position() - Vector3{8, 0, 0}), 0.0f, 0.15f);
  EXPECT_EQ(_agent->RemainingDistance(), 0.0f);
  // Speed 3.5 over about 17 units, with speeding up and braking.
  EXPECT_GT(frames, 30 * 17 / 3.5);
  // It ends up facing the way it walked last.
  EXPECT_GT(_agent->GetTransform().Forward().x, 0.5f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceStopAndWarp) {
  // The goal is 10 units away, so the agent walks about 8 and halts 2 short. At speed 3.5 that
  // takes some 2.3 seconds, within the 3 given.
  _agent->SetStoppingDistance(2.0f);
  ASSERT_TRUE(_agent->SetDestination({-8, 0, 10}));
  _runtime.StepSeconds(3.0);
  EXPECT_FALSE(_agent->HasPath());
  EXPECT_NEAR(glm::length(_agent->GetTransform().Position() - Vector3{-8, 0, 10}), 2.0f, 0.1f);

  ASSERT_TRUE(_agent->SetDestination({-8, 0, -10}));
  _agent->SetIsStopped(true);
  const Vector3 held = _agent->GetTransform().Position();
  _runtime.StepSeconds(1.0);
  // Compared exactly: a stopped agent may not drift at all, yet it keeps its path.
  EXPECT_EQ(_agent->GetTransform().Position(), held);
  EXPECT_TRUE(_agent->HasPath());

  // The target hangs 2 units above the floor. Warp drops it onto the mesh, keeps x, and gives up
  // the path still held from before.
  ASSERT_TRUE(_agent->Warp({10, 2, 10}));
  EXPECT_FALSE(_agent->HasPath());
  EXPECT_NEAR(_agent->GetTransform().Position().y, 0.0f, 0.15f);
  EXPECT_NEAR(_agent->GetTransform().Position().x, 10.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, UpsideDownMeshesStillCount) {
  // A ground quad wound the other way round, far from the rest.
  auto quad = std::make_shared<TriangleMesh>();
  quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // In this order the cross product of the first two edges, (10,0,0) and (0,0,10), points down, so
  // the face looks away from whoever stands on it.
  quad->indices = {0, 1, 2, 0, 2, 3};
  GameObject* ground = GameObject::Create("Far ground");
  ground->GetTransform().SetPosition({100, 0, 0});
  ground->AddComponent<MeshCollider>(quad)->SetNavigationStatic(true);
  auto& navigation = _runtime.GetService<NavigationWorld>();
  ASSERT_TRUE(navigation.Build());
  EXPECT_TRUE(navigation.SamplePosition({100, 0.5f, 0}, 1.0f).has_value());
  // The quad ends at z = 5, so a point at z = 20 lies far outside the search radius.
  EXPECT_FALSE(navigation.SamplePosition({100, 0.5f, 20}, 1.0f).has_value());
}

}  // namespace
}  // namespace engine::testing
