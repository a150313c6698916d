/*
 * Checks how a CharacterController moves against walls, ledges, steps, slopes, other bodies and
 * ignored layers. The tests call Move by hand, once per frame, with a displacement that has
 * gravity mixed in, and then read the feet position or the grounded state. Only the contact test
 * steps the runtime, because collision enter and exit are delivered there. Steps and slopes run
 * from parameter tables with cases on both sides of the controller's limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "PhysicsScene.h"

namespace engine::testing {
namespace {

constexpr float Dt = 1.0f / 30.0f;
// Applied as acceleration: times Dt it is a change of velocity, and times Dt again a distance, 20
// / 30 / 30 or about 0.022 units in the first frame of a fall.
constexpr float Gravity = 20.0f;

class CharacterControllerTest : public ::testing::Test {
 protected:
  // The floor's top is at y = 0 and reaches 20 units each way, so no test here walks off it by
  // accident.
  void SetUp() override { MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  Runtime _runtime;
};

TEST_F(CharacterControllerTest, PushedDiagonallyIntoWallSlidesAlongIt) {
  // Wall face at x = 2.
  MakeBox("Wall", {2.5f, 2, 0}, {1, 4, 40});
  CharacterController* player = MakePlayer({0, 0, 0});
  // Each call moves 0.1 along x and z, 4 units over 40 frames, so the wall is met about halfway.
  // The small downward part keeps the player on the floor.
  for (int frame = 0; frame < 40; ++frame) player->Move(Vector3{3, -Gravity * Dt, 3} * Dt);

  Vector3 feet = player->GetTransform().Position();
  // Stopped by the wall (radius 0.5, skin kept) ...
  EXPECT_LE(feet.x, 1.5f);
  // The face at 2 less the radius of 0.5 gives 1.5; the lower bound allows up to 0.2 for the skin.
  EXPECT_GT(feet.x, 1.3f);
  // ... but still travelled its full forward distance along it.
  EXPECT_NEAR(feet.z, 40 * 3 * Dt, 0.15f);
  EXPECT_NEAR(feet.y, 0.0f, 0.1f);
  EXPECT_TRUE(HasFlag(player->Move(Vector3{3, -Gravity * Dt, 3} * Dt), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, StandsOnFloorThenFallsOffLedgeKeepingHorizontalSpeed) {
  // Replace the big floor by a ledge that ends at x = 1.
  Object::DestroyImmediate(GameObject::Find("Floor"));
  // Centred at x = -4 and 10 long, it covers x from -9 to 1.
  MakeBox("Ledge", {-4, -0.5f, 0}, {10, 1, 10});
  CharacterController* player = MakePlayer({0, 0, 0});

  // The game's rule: on the ground the stick sets the velocity; gravity always accumulates.
  Vector3 velocity{0.0f};
  std::vector<Vector3> feet;
  std::vector<bool> grounded;
  for (int frame = 0; frame < 40; ++frame) {
    // Velocity is replaced only while grounded. In the air it is left alone, so x keeps its last
    // value and y goes on growing. The first five frames stand still to show that resting is
    // stable.
    if (player->IsGrounded()) velocity = frame < 5 ? Vector3{0.0f} : Vector3{3, 0, 0};
    velocity.y -= Gravity * Dt;
    player->Move(velocity * Dt);
    feet.push_back(player->GetTransform().Position());
    grounded.push_back(player->IsGrounded());
  }
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_TRUE(grounded[frame]) << frame;
    EXPECT_NEAR(feet[frame].y, 0.0f, 0.1f);
    EXPECT_NEAR(feet[frame].x, 0.0f, 1e-4f);
  }
  // Well clear of the edge (x > 1 + radius + skin) it falls freely.
  int airborne = 0;
  for (int frame = 1; frame < 40; ++frame) {
    // Judged by the position before the move: 1.7 is the edge at 1, the radius of 0.5 and 0.2 to
    // spare for the skin.
    if (feet[frame - 1].x < 1.7f) continue;
    ++airborne;
    EXPECT_FALSE(grounded[frame]) << frame;
    EXPECT_NEAR(feet[frame].x - feet[frame - 1].x, 3 * Dt, 1e-4f) << frame;
    // Comparing two drops takes three positions, the first of them already clear of the edge. Each
    // frame adds Gravity * Dt to the velocity, so each drop is 20 / 900, about 0.022, larger than
    // the one before.
    if (frame >= 2 && feet[frame - 2].x >= 1.7f) {
      const float drop = feet[frame - 1].y - feet[frame].y;
      const float previousDrop = feet[frame - 2].y - feet[frame - 1].y;
      EXPECT_NEAR(drop - previousDrop, Gravity * Dt * Dt, 1e-4f) << frame;
    }
  }
  // Guards against a loop that skipped its checks. Walking starts at frame 5 with 0.1 per frame,
  // so x passes 1.7 around frame 21 and some 18 frames are left.
  EXPECT_GT(airborne, 15);
  EXPECT_LT(feet.back().y, -3.0f);
}

struct StepCase {
  float height;
  bool climbs;
};

// Joins the fixture to the parameter interface, so SetUp still lays the floor for each height.
class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsOnlyStepsBelowTheStepOffset) {
  const StepCase step = GetParam();
  // A block whose near face is at x = 2 and whose top is `height` above the floor.
  MakeBox("Step", {4, step.height * 0.5f, 0}, {4, step.height, 10});
  CharacterController* player = MakePlayer({0, 0, 0});
  // 30 frames of 0.1 make 3 units, enough to get past x = 2.5 if the step is climbed; if not, the
  // radius stops the feet near x = 1.5.
  for (int frame = 0; frame < 30; ++frame) {
    player->Move(Vector3{3, -Gravity * Dt, 0} * Dt);
  }
  Vector3 feet = player->GetTransform().Position();
  if (step.climbs) {
    EXPECT_GT(feet.x, 2.5f);
    EXPECT_NEAR(feet.y, step.height, 0.1f);
    EXPECT_TRUE(player->IsGrounded());
  } else {
    EXPECT_LT(feet.x, 1.6f);
    EXPECT_NEAR(feet.y, 0.0f, 0.1f);
  }
}

// The heights place the controller's step offset between 0.25 and 0.6; a default outside that
// range breaks a case.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.15f, true}, StepCase{0.25f, true}, StepCase{0.6f, false},
                                           StepCase{1.5f, false}));

TEST_F(CharacterControllerTest, RunningIntoAWallReportsEveryHitButCollisionEnterOnce) {
  Journal journal;
  GameObject* wall = MakeBox("Wall", {0, 2, 2.5f}, {10, 4, 1});
  // Both sides carry a log under their own label, so one contact can be checked from either end.
  wall->AddComponent<ContactLog>(journal, "wall");
  CharacterController* player = MakePlayer({0, 0, 0});
  player->GetGameObject().AddComponent<ContactLog>(journal, "player");

  // Step comes before Move, so the contacts of one move are delivered by the step of the next
  // frame. The wall's face is at z = 2 and the feet stop near 1.5, so it is met around the
  // fifteenth move and pushed against until the twentieth.
  for (int frame = 0; frame < 20; ++frame) {
    _runtime.Step();
    journal.push_back("step");
    player->Move(Vector3{0, -Gravity * Dt, 3} * Dt);
  }
  // Captures the journal by reference, so later calls also count what the steps below add.
  auto count = [&](const std::string& line) { return std::count(journal.begin(), journal.end(), line); };
  EXPECT_EQ(count("player.CollisionEnter(Wall)"), 1);
  EXPECT_EQ(count("wall.CollisionEnter(Player)"), 1);
  EXPECT_EQ(count("player.CollisionEnter(Floor)"), 1);
  EXPECT_GT(count("player.Hit(Wall)"), 5);
  EXPECT_EQ(count("player.CollisionExit(Wall)"), 0);

  // A frame whose moves no longer touch the wall ends the contact at the next step.
  _runtime.Step();
  // The step before this delivers the loop's last contact. This move backs off one unit and
  // touches no wall, so the step after it finds the contact gone.
  player->Move(Vector3{0, 0, -1});
  _runtime.Step();
  EXPECT_EQ(count("player.CollisionExit(Wall)"), 1);
  EXPECT_EQ(count("wall.CollisionExit(Player)"), 1);
}

TEST_F(CharacterControllerTest, ABodyMovedIntoTheControllerPushesItOutOnItsNextMove) {
  CharacterController* player = MakePlayer({0, 0, 0});
  GameObject* crate = MakeBox("Crate", {3, 0.5f, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>();
  player->Move(Vector3{0, -Gravity * Dt, 0} * Dt);
  // The crate now covers x from 0.1 to 1.1 and reaches 0.4 into the capsule of radius 0.5. The
  // next move goes straight down, so any shift in x, to about -0.4, comes from being pushed out.
  crate->GetTransform().SetPosition({0.6f, 0.5f, 0});
  player->Move(Vector3{0, -Gravity * Dt, 0} * Dt);
  EXPECT_LT(player->GetTransform().Position().x, -0.38f);
  EXPECT_TRUE(player->IsGrounded());
}

TEST_F(CharacterControllerTest, LayersThatIgnoreEachOtherPassThrough) {
  GameObject* wall = MakeBox("Ghost wall", {0, 2, 2.5f}, {10, 4, 1});
  wall->SetLayer(10);
  CharacterController* player = MakePlayer({0, 0, 0});
  player->GetGameObject().SetLayer(9);
  Physics::IgnoreLayerCollision(9, 10);
  // 40 moves of 0.1 cover 4 units. The wall fills z from 2 to 3, so reaching 4 means having walked
  // clean through it.
  for (int frame = 0; frame < 40; ++frame) player->Move(Vector3{0, -Gravity * Dt, 3} * Dt);
  EXPECT_NEAR(player->GetTransform().Position().z, 4.0f, 0.01f);

  // Passing false makes the layers collide again. Coming back from z = 4, the player meets the
  // wall's far face at 3 and stops a radius away, near 3.5.
  Physics::IgnoreLayerCollision(9, 10, false);
  for (int frame = 0; frame < 40; ++frame) player->Move(Vector3{0, -Gravity * Dt, -3} * Dt);
  EXPECT_GT(player->GetTransform().Position().z, 3.4f) << "stopped by the wall again";
}

TEST_F(CharacterControllerTest, ChildCollidersOfTheControllerNeverBlockIt) {
  CharacterController* player = MakePlayer({0, 0, 0});
  GameObject* shield = GameObject::Create("Shield", &player->GetTransform());
  // The shield fills z from 0.7 to 0.9, just in front of the capsule's 0.5, so it would be in the
  // way of each move if it were not a child.
  shield->GetTransform().SetLocalPosition({0, 1, 0.8f});
  shield->AddComponent<BoxCollider>(Vector3{1, 1, 0.2f});
  for (int frame = 0; frame < 10; ++frame) player->Move(Vector3{0, -Gravity * Dt, 3} * Dt);
  EXPECT_NEAR(player->GetTransform().Position().z, 1.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

struct SlopeCase {
  float degrees;
  bool climbs;
};

// Does not share the fixture above, so the test lays its own floor.
class SlopeTest : public ::testing::TestWithParam<SlopeCase> {
 protected:
  Runtime _runtime;
};

// A ramp rising along +X from x = 1, as a triangle mesh.
std::shared_ptr<TriangleMesh> Ramp(float degrees) {
  auto ramp = std::make_shared<TriangleMesh>();
  // The ramp runs 6 units along x, from 1 to 7, so its height is tan(angle) * 6: at 40 degrees
  // about 5.03.
  const float rise = std::tan(glm::radians(degrees)) * 6.0f;
  ramp->vertices = {{1, 0, -5}, {7, rise, -5}, {7, rise, 5}, {1, 0, 5}};
  ramp->indices = {0, 1, 2, 0, 2, 3};
  return ramp;
}

TEST_P(SlopeTest, WalksUpSlopesWithinTheLimitOnly) {
  const SlopeCase slope = GetParam();
  MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->AddComponent<MeshCollider>(Ramp(slope.degrees));
  CharacterController* player = MakePlayer({-1, 0, 0});
  Vector3 velocity{0.0f};
  for (int frame = 0; frame < 45; ++frame) {
    // As in the ledge test, walking speed is set again only on the ground; on a slope too steep to
    // stand on, gravity builds up instead.
    if (player->IsGrounded()) velocity = Vector3{3, 0, 0};
    velocity.y -= Gravity * Dt;
    player->Move(velocity * Dt);
  }
  const Vector3 feet = player->GetTransform().Position();
  if (slope.climbs) {
    EXPECT_GT(feet.x, 3.0f);
    // The ramp's height below the feet, with 0.6 of slack: at 40 degrees and x = 3 that is 2 *
    // 0.84 - 0.6, so y must be above about 1.08.
    EXPECT_GT(feet.y, (feet.x - 1.0f) * std::tan(glm::radians(slope.degrees)) - 0.6f);
  } else {
    EXPECT_LT(feet.x, 1.6f);
    EXPECT_LT(feet.y, 0.45f);
  }
}

// The angles place the slope limit between 40 and 55 degrees.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{20.0f, true}, SlopeCase{40.0f, true}, SlopeCase{55.0f, false},
                                           SlopeCase{70.0f, false}));

}  // namespace
}  // namespace engine::testing
