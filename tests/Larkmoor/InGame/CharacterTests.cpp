/*
 * Checks the rules of character control without input or physics: which state a stick deflection
 * asks for, how the orbit camera clamps and wraps, what animations are called and how the state
 * machine moves between states. The first three are tested as plain calls. The machine tests share
 * a fixture whose SetUp creates the states before a test changes, updates or queries them; attack
 * and movement components are then constructed with that same machine.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/InGame/Character/CameraController.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace larkmoor {
namespace {

// The input is squared speed, so no square root is needed. At speed 2 a deflection of 0.70 gives
// 1.4 * 1.4 = 1.96 and still walks, while 0.71 gives 1.42 * 1.42 = 2.02 and runs. An empty result
// means that the current state is kept.
TEST(CharacterMovement, SquaredSpeedChoosesTheStateAtSpeedTwo) {
  struct Case {
    float deflection;
    CharacterState from;
    std::optional<CharacterState> expected;
  };
  const float speed = 2.0f;
  for (auto [deflection, from, expected] : {
           Case{0.36f, CharacterState::Idle, CharacterState::Walk},    // s = 0.52
           Case{0.70f, CharacterState::Idle, CharacterState::Walk},    // s = 1.96
           Case{0.71f, CharacterState::Walk, CharacterState::Run},     // s = 2.02
           Case{0.70f, CharacterState::Walk, std::nullopt},            // already walking
           Case{0.00f, CharacterState::Run, CharacterState::Idle},     // released stick
           Case{0.00f, CharacterState::Attack, std::nullopt},          // never cuts a punch short
           Case{0.50f, CharacterState::Attack, CharacterState::Walk},  // the stick cuts it at once
       }) {
    float s = (deflection * speed) * (deflection * speed);
    EXPECT_EQ(MovementStateFor(s, from), expected) << "deflection " << deflection;
  }
}

TEST(CameraOrbit, PolarAngleStaysInItsLimitsAndAzimuthWraps) {
  CameraOrbit orbit;
  orbit.azimuthalAngle = 359;
  // One unit turns by 5 degrees against the sign of the input: 359 + 5 = 364 wraps to 4, and below
  // 2 - 5 = -3 wraps to 357.
  orbit.Turn(-1, 0);
  EXPECT_FLOAT_EQ(orbit.azimuthalAngle, 4);
  orbit.azimuthalAngle = 2;
  orbit.Turn(1, 0);
  EXPECT_FLOAT_EQ(orbit.azimuthalAngle, 357);
  for (int i = 0; i < 40; ++i) orbit.Turn(0, 1);
  EXPECT_FLOAT_EQ(orbit.polarAngle, 75);
  for (int i = 0; i < 40; ++i) orbit.Turn(0, -1);
  EXPECT_FLOAT_EQ(orbit.polarAngle, 5);
  orbit.UpdateDistance(10);
  EXPECT_FLOAT_EQ(orbit.distance, 1);
  // Straight above at polar 0 would be (0, d, 0); at 90 and azimuth 0 it sits on +X.
  orbit.polarAngle = 90;
  orbit.azimuthalAngle = 0;
  orbit.distance = 4;
  // The offset from the target is x = 4 * sin 90 * cos 0 = 4, y = 4 * cos 90 = 0 and z = 4 * sin
  // 90 * sin 0 = 0, which gives (5, 2, 3). The tolerance is there because cos 90 is not exactly
  // zero in floating point.
  engine::Vector3 position = orbit.Position({1, 2, 3});
  EXPECT_NEAR(position.x, 5, 1e-4);
  EXPECT_NEAR(position.y, 2, 1e-4);
  EXPECT_NEAR(position.z, 3, 1e-4);
}

TEST(CharacterAnimationPlayer, NamesAreThoseOfTheAnimationSet) {
  EXPECT_EQ(CharacterAnimationPlayer::GetAnimationName(1, AnimationType::Idle), "f02_idle_00");
  EXPECT_EQ(CharacterAnimationPlayer::GetAnimationName(2, AnimationType::Run), "f02_run_00");
  EXPECT_EQ(CharacterAnimationPlayer::GetAnimationName(1, AnimationType::Attack), "f02_punch_20");
  // Character 3 has a hair texture path but no animation names, so the two lookups don't accept
  // the same characters.
  EXPECT_THROW(CharacterAnimationPlayer::GetAnimationName(3, AnimationType::Idle), std::out_of_range);
  EXPECT_THROW(CharacterAnimationPlayer::GetAnimationName(1, static_cast<AnimationType>(4)), std::out_of_range);
}

struct MachineFixture : ::testing::Test {
  engine::Runtime runtime;
  CharacterStateMachine machine;
  // Creates its object in the member initialiser, so runtime must stay declared above it.
  CharacterAnimationPlayer* player = engine::GameObject::Create("Body")->AddComponent<CharacterAnimationPlayer>();
  void SetUp() override { machine.Create(CharacterStateMachineContainer(*player, machine)); }
};

TEST_F(MachineFixture, StartsInIdleAndAPunchWithoutAnimationEndsAtItsFirstCheck) {
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Idle);
  // The capture must exist before ChangeState, since the OnEnter line is written during that call.
  engine::LogCapture log;
  machine.ChangeState(CharacterState::Attack);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "AttackState.OnEnter"));
  machine.Update();  // the animation's first frame
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Attack);
  // The body has no animation, so this check ends the punch. The earlier update must not, or a
  // real punch could end before its animation had begun.
  machine.Update();  // nothing is playing: back to Idle
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Idle);
  EXPECT_EQ(machine.BeforeState(), CharacterState::Attack);
}

TEST_F(MachineFixture, AttackWhileAttackingQueuesNoSecondDamage) {
  DamageSystem damage;
  auto* action = player->GetGameObject().AddComponent<CharacterAction>();
  action->Construct(machine, damage);
  action->Attack();
  // The second press is ignored as a whole: the state stays Attack and the queue still holds one
  // entry, so the second DequeDamage finds it empty and returns false.
  action->Attack();
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Attack);
  EXPECT_EQ(damage.PendingToEnemy(), 1u);
  DamageArgs args;
  EXPECT_TRUE(damage.DequeDamage(args));
  EXPECT_EQ(args.hp, 1);
  EXPECT_FALSE(damage.DequeDamage(args));
}

TEST_F(MachineFixture, MovementRefusesStatesItDoesNotKnow) {
  auto* movement = player->GetGameObject().AddComponent<CharacterMovement>();
  movement->Construct(machine);
  EXPECT_FALSE(movement->CanTransition(CharacterState::Idle)) << "already idle";
  EXPECT_TRUE(movement->CanTransition(CharacterState::Run));
  // Attack is not a state that movement may ask for, so it throws instead of answering false. The
  // reverse case below is a plain refusal: a released stick does not end a punch.
  EXPECT_THROW(movement->CanTransition(CharacterState::Attack), std::out_of_range);
  machine.ChangeState(CharacterState::Attack);
  EXPECT_FALSE(movement->CanTransition(CharacterState::Idle));
}

}  // namespace
}  // namespace larkmoor
