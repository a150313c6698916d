/*
 * Casts rays and spheres into a small scene and checks what is hit first, how far away, and what
 * is left out. The fixture puts a small box in front of a larger one along +Z, so that skipping
 * the near one shows up as a hit on the far one. Tables of cases vary range, layer mask, trigger
 * handling and start point. The queries run without a single step of the runtime.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "PhysicsScene.h"

namespace engine::testing {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Near fills z from 4.5 to 5.5 and 0.5 to each side; Far starts at 9.5 and reaches 2 to each
    // side.
    _near = MakeBox("Near", {0, 0, 5}, {1, 1, 1});
    _far = MakeBox("Far", {0, 0, 10}, {4, 4, 1});
    _near->SetLayer(8);
  }
  Runtime _runtime;
  GameObject* _near = nullptr;
  GameObject* _far = nullptr;
};

TEST_F(RaycastTest, ReturnsTheNearestHitWithItsNormal) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(&hit.collider->GetGameObject(), _near);
  // The centre at 5 less half the depth of 0.5. The normal points back at the origin of the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.GetTransform(), &_near->GetTransform());
}

TEST_F(RaycastTest, MasksDistancesAndTriggersDecideWhatIsSeen) {
  // The trigger's face is at z = 1.5, ahead of Near, so it is the first hit unless triggers are
  // skipped.
  MakeBox("Zone", {0, 0, 2}, {1, 1, 1}, true);
  // This one is closest of all, with its face at z = 0.9, so any mask that includes its layer
  // would report it.
  GameObject* ignored = MakeBox("Ignored", {0, 0, 1}, {1, 1, 0.2f});
  ignored->SetLayer(Physics::IgnoreRaycastLayer);
  struct Case {
    const char* what;
    float maxDistance;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
  };
  // Clearing bit 8 takes Near out and lets Far show. A range of 4.0 ends half a unit before Near's
  // face at 4.5.
  const Case cases[] = {
      {"triggers are hit by default", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Zone"},
      {"triggers can be skipped", 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Near"},
      {"layer 8 masked out", 100, Physics::DefaultRaycastLayers & ~(1u << 8), QueryTriggerInteraction::Ignore, "Far"},
      {"every layer", 100, Physics::AllLayers, QueryTriggerInteraction::Ignore, "Ignored"},
      {"too short", 4.0f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, nullptr},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(found) << c.what;
    } else {
      // Asserted, not just expected, because the next line reads the collider of the hit.
      ASSERT_TRUE(found) << c.what;
      EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected) << c.what;
    }
  }
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero direction sees nothing";
}

TEST_F(RaycastTest, SeesMovedCollidersAndMeshes) {
  // No step follows the move, so the query itself has to pick up the new position: 3 - 0.5 gives
  // 2.5.
  _near->GetTransform().SetPosition({0, 0, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);

  auto quad = std::make_shared<TriangleMesh>();
  quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // In this order the triangles face up, which is what the normal check below relies on.
  quad->indices = {0, 2, 1, 0, 3, 2};
  GameObject* ground = GameObject::Create("Ground");
  ground->GetTransform().SetPosition({20, -1, 0});
  ground->AddComponent<MeshCollider>(quad);
  // The ray falls from y = 5 to the quad at y = -1, 6 units. It lands at (1, 1) in the quad's own
  // x and z, on the diagonal both triangles share, so a gap along that edge would show.
  ASSERT_TRUE(Physics::Raycast({21, 5, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "Ground");
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, ASphereStopsOneRadiusShortAndCatchesWhatARayPassesBy) {
  struct Case {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    const char* expected;  // nullptr: no hit
    // Below 0 means that no exact value is given and just a range is checked; it is not read when
    // no hit is expected.
    float distance;
  };
  // With radius 0.5, head on gives 4.5 - 0.5 = 4.0. At x = 0.9 the box's side is 0.4 away, so the
  // sphere touches its edge when the centre is 0.3 before the face, near 4.2. At x = y = 3 even
  // Far is a full unit away. From inside Near at z = 5, Far is met after 9.5 - 0.5 - 5 = 4.0, as
  // the box it starts in is not reported.
  const Case cases[] = {
      {"head on: the centre stops a radius before the face", {0, 0, 0}, {0, 0, 1}, "Near", 4.0f},
      {"beside the near box, where a ray would pass, the sphere grazes it", {0.9f, 0, 0}, {0, 0, 1}, "Near", -1},
      {"wide of both", {3.0f, 3.0f, 0}, {0, 0, 1}, nullptr, 0},
      {"moving out of the box it starts in", {0, 0, 5}, {0, 0, -1}, nullptr, 0},
      {"out of the near box and on into the far one", {0, 0, 5}, {0, 0, 1}, "Far", 4.0f},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    const bool found = Physics::SphereCast(c.origin, 0.5f, c.direction, hit, 20.0f, Physics::DefaultRaycastLayers,
                                           QueryTriggerInteraction::Ignore);
    if (!c.expected) {
      EXPECT_FALSE(found) << c.what;
      continue;
    }
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected) << c.what;
    if (c.distance >= 0) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-2f) << c.what;
    } else {
      // The grazing hit lies between a head-on stop at 4.0 and the face itself at 4.5.
      EXPECT_GT(hit.distance, 4.0f) << c.what;
      EXPECT_LT(hit.distance, 4.5f) << c.what;
    }
  }
  RaycastHit hit;
  // The range limits the travel of the centre, which would need 4.0 to touch Near.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.0f)) << "too short";
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit)) << "no direction";
}

}  // namespace
}  // namespace engine::testing
