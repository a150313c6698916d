/*
 * Turns the stick into a velocity each frame and lets the speed pick the action state.
 * UpdateMovement builds the direction, asks MovementStateFor for a state, checks it with
 * CanTransition and hands it to the shared machine, then moves and turns the body. Construct must
 * come before a direct call to CanTransition, which reads the machine without a check.
 */
#include "Larkmoor/InGame/Character/CharacterMovement.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Physics/CharacterController.h"

namespace larkmoor {

std::optional<CharacterState> MovementStateFor(float squaredSpeed, CharacterState current) {
  // With speed 4 and level, unit-length axes, a stick at 0.3 gives 1.2, squared 1.44, so Walk; at
  // 0.4 it gives 1.6, squared 2.56, so Run.
  if (squaredSpeed > CharacterMovement::runSpeedThreshold) {
    if (current != CharacterState::Run) return CharacterState::Run;
    return std::nullopt;
  }
  if (squaredSpeed > CharacterMovement::walkSpeedThreshold) {
    if (current != CharacterState::Walk) return CharacterState::Walk;
    return std::nullopt;
  }
  // A released stick never cuts an attack short.
  if (current != CharacterState::Idle && current != CharacterState::Attack) return CharacterState::Idle;
  return std::nullopt;
}

const char* CharacterStateName(CharacterState state) {
  switch (state) {
    case CharacterState::Idle:
      return "Idle";
    case CharacterState::Walk:
      return "Walk";
    case CharacterState::Run:
      return "Run";
    case CharacterState::Attack:
      return "Attack";
  }
  return "Idle";
}

void CharacterMovement::WriteState(engine::StateWriter& state) const {
  if (_characterStateMachine) state.String("state", CharacterStateName(_characterStateMachine->GetCurrentState()));
}

bool CharacterMovement::CanTransition(CharacterState state) const {
  CharacterState current = _characterStateMachine->GetCurrentState();
  // Tested before the switch, so asking for Attack during an attack returns false, while asking
  // for it from another state throws.
  if (state == current) return false;
  switch (state) {
    case CharacterState::Walk:
    case CharacterState::Run:
      return true;
    case CharacterState::Idle:
      return current != CharacterState::Attack;
    default:
      throw std::out_of_range("characterState");
  }
}

void CharacterMovement::UpdateMovement() {
  auto* controller = _characterController.Get();
  if (!controller || !_characterStateMachine) return;
  float h = 0.0f;
  float v = 0.0f;
  if (auto* stick = _variableJoystick.Get()) {
    h = stick->Horizontal();
    v = stick->Vertical();
  }
  // In the air the old direction is kept, so the stick has no effect until landing. On the ground
  // it is rebuilt, which also discards the fall speed gathered in y.
  if (controller->IsGrounded()) {
    engine::Vector3 right = _mainCameraTransform ? _mainCameraTransform->Right() : engine::math::Right;
    engine::Vector3 forward = _mainCameraTransform ? _mainCameraTransform->Forward() : engine::math::Forward;
    _moveDirection = (h * right + v * forward) * speed;
    float squared = glm::dot(_moveDirection, _moveDirection);
    CharacterState current = _characterStateMachine->GetCurrentState();
    if (auto next = MovementStateFor(squared, current); next && CanTransition(*next)) {
      _characterStateMachine->ChangeState(*next);
    }
  }
  float deltaTime = engine::Time::DeltaTime();
  // Applied after the squared speed is taken, so this frame's gravity does not count towards
  // walking or running.
  _moveDirection.y -= gravity * deltaTime;
  controller->Move(_moveDirection * deltaTime);
  // Height is dropped so that falling does not pitch the body.
  engine::Vector3 flat(_moveDirection.x, 0.0f, _moveDirection.z);
  GetTransform().SetRotation(engine::math::LookRotation(flat, GetTransform().Rotation()));
}

}  // namespace larkmoor
