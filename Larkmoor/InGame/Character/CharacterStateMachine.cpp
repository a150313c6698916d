/*
 * Builds the four action states over one animation player and lets the attack end itself. Create
 * stores the container, from which CreateStates fills the machine. An attack then advances through
 * its own inner steps on each OnUpdate until its animation stops.
 */
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

#include "Engine/Core/Debug.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterStates.h"

namespace larkmoor {

void IdleState::OnEnter() { _player.Idle(); }
void WalkState::OnEnter() { _player.Walk(); }
void RunState::OnEnter() { _player.Run(); }

void AttackState::OnEnter() {
  engine::Debug::Log("AttackState.OnEnter");
  _player.Stop();
  _player.Attack(AttackType::Attack1);
  _state = State::AttackStart;
}

void AttackState::OnUpdate() {
  switch (_state) {
    case State::AttackStart:
      // The animation gets one frame to start before it is watched.
      _state = State::Attack;
      break;
    case State::Attack:
      if (_player.IsPlaying()) return;
      _player.Stop();
      _machine.ChangeState(CharacterState::Idle);
      // Init makes OnUpdate do nothing until OnEnter starts the next attack.
      _state = State::Init;
      break;
    case State::Init:
      break;
  }
}

void CharacterStateMachine::Create(const CharacterStateMachineContainer& container) {
  _container = std::make_unique<CharacterStateMachineContainer>(container);
  CreateStates();
}

void CharacterStateMachine::CreateStates() {
  // The container must already be stored, which is why Create sets it first.
  auto& player = _container->GetCharacterAnimationPlayer();
  Add(CharacterState::Idle, std::make_unique<IdleState>(player));
  Add(CharacterState::Walk, std::make_unique<WalkState>(player));
  Add(CharacterState::Run, std::make_unique<RunState>(player));
  Add(CharacterState::Attack, std::make_unique<AttackState>(player, *this));
  // Comes last, so the state entered is one that has already been added.
  ChangeState(CharacterState::Idle);
}

}  // namespace larkmoor
