/*
 * Drives CharacterMovement with a simulated key, a joystick, a camera and a character controller
 * on a box floor. The fixture wires these, creates the state machine and settles the body; the
 * tests then step frames and read the controller, the machine and the move direction. One walks
 * off the edge, the other stands still.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace larkmoor {
namespace {

// A 10 x 10 floor ending at x = 5, a body near its edge, a camera looking along +Z and the
// keyboard driving the stick.
struct LedgeFixture : ::testing::Test {
  engine::Runtime runtime;
  CharacterStateMachine machine;
  engine::CharacterController* controller = nullptr;
  CharacterMovement* movement = nullptr;

  void SetUp() override {
    auto* floor = engine::GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
    auto* camera = engine::GameObject::Create("Camera");
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<engine::VariableJoystick>();
    stick->SetKeyboardEnabled(true);

    auto* body = engine::GameObject::Create("Player");
    body->GetTransform().SetPosition({3.5f, 0.05f, 0});
    controller = body->AddComponent<engine::CharacterController>();
    controller->SetHeight(1.6f);
    controller->SetRadius(0.35f);
    // Half of the height 1.6 is 0.8, so the capsule's bottom is at the body's own position.
    controller->SetCenter({0, 0.8f, 0});
    auto* player = body->AddComponent<CharacterAnimationPlayer>();
    machine.Create(CharacterStateMachineContainer(*player, machine));
    movement = body->AddComponent<CharacterMovement>();
    movement->Construct(machine);
    movement->speed = 2.0f;
    movement->_characterController = controller;
    movement->_variableJoystick = stick;
    movement->_mainCameraTransform = &camera->GetTransform();
    // Gives the body, placed 0.05 above the floor, time to settle before a test relies on it being
    // grounded.
    runtime.StepFrames(3);
  }
};

TEST_F(LedgeFixture, OffTheLedgeTheStateAndHorizontalSpeedStayWhileFallSpeedGrows) {
  ASSERT_TRUE(controller->IsGrounded());
  engine::Input::SimulateKeyDown(engine::Key::D);
  runtime.StepFrames(2);
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Run) << "full deflection at speed 2: s = 4";
  // The limit keeps a body that doesn't fall from looping forever. At 2 units/s and 30 frames a
  // second, 60 frames cover 4 units, while the edge is 1.5 away.
  for (int i = 0; i < 60 && controller->IsGrounded(); ++i) runtime.Step();
  ASSERT_FALSE(controller->IsGrounded()) << "walked off the edge";

  // Released in the air on purpose: if the stick still counted there, the state would turn Idle
  // and the horizontal speed would drop to 0.
  engine::Input::SimulateKeyUp(engine::Key::D);
  float previousFall = movement->MoveDirection().y;
  for (int frame = 0; frame < 10; ++frame) {
    runtime.Step();
    ASSERT_FALSE(controller->IsGrounded());
    EXPECT_EQ(machine.GetCurrentState(), CharacterState::Run) << "no state change while airborne";
    EXPECT_NEAR(movement->MoveDirection().x, 2.0f, 1e-4f) << "the last grounded speed is kept";
    // Each frame takes 20 / 30 = 0.667 off the vertical speed, so it is compared with the previous
    // frame and not with a fixed value.
    EXPECT_NEAR(movement->MoveDirection().y, previousFall - 20.0f / 30.0f, 1e-3f) << "20 units/s^2";
    previousFall = movement->MoveDirection().y;
  }
  EXPECT_GT(controller->GetTransform().Position().x, 5.0f);
}

TEST_F(LedgeFixture, StandingStillOnTheFloorIsGroundedAndIdle) {
  runtime.StepFrames(30);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_EQ(machine.GetCurrentState(), CharacterState::Idle);
  EXPECT_NEAR(controller->GetTransform().Position().y, 0.0f, 0.1f);
}

}  // namespace
}  // namespace larkmoor
