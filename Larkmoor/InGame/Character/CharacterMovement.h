#pragma once
/// Moves the player body with the stick relative to the camera, switches Walk, Run and Idle by
/// the squared speed, applies gravity and turns the body to face where it goes.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace engine {
class CharacterController;
class VariableJoystick;
}  // namespace engine

namespace larkmoor {

/// The state a grounded frame asks for, given the squared speed and the current state; nullopt
/// keeps the current one. Above 2 runs, above 0.5 walks, else idles unless attacking.
std::optional<CharacterState> MovementStateFor(float squaredSpeed, CharacterState current);
/// "Idle", "Walk", "Run" or "Attack".
const char* CharacterStateName(CharacterState state);

class CharacterMovement : public engine::Component {
 public:
  static constexpr float walkSpeedThreshold = 0.5f;  // NOLINT(readability-identifier-naming)
  static constexpr float runSpeedThreshold = 2.0f;   // NOLINT(readability-identifier-naming)

  void Construct(CharacterStateMachine& machine) { _characterStateMachine = &machine; }
  void Update() override { UpdateMovement(); }
  void UpdateMovement();
  /// Walk and Run always; Idle unless attacking; another value is std::out_of_range.
  bool CanTransition(CharacterState state) const;
  engine::Vector3 MoveDirection() const { return _moveDirection; }
  /// The body's action for the scene dump: {"state": "Idle" | "Walk" | "Run" | "Attack"}.
  void WriteState(engine::StateWriter& state) const override;

  float speed = 4.0f;     // NOLINT(readability-identifier-naming): a designer's setting
  float gravity = 20.0f;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::VariableJoystick> _variableJoystick;
  engine::Ref<engine::CharacterController> _characterController;
  engine::Ref<engine::Transform> _mainCameraTransform;

 private:
  engine::Vector3 _moveDirection{0.0f};
  CharacterStateMachine* _characterStateMachine = nullptr;
};

}  // namespace larkmoor
