#pragma once
/// The four states of the player's action machine.
#include <cstdint>

#include "FennickFramework/StateMachine/IBaseState.h"

namespace larkmoor {

class CharacterAnimationPlayer;
class CharacterStateMachine;

class IdleState : public fennick::BaseState {
 public:
  explicit IdleState(CharacterAnimationPlayer& player) : _player(player) {}
  void OnEnter() override;

 private:
  CharacterAnimationPlayer& _player;
};

class WalkState : public fennick::BaseState {
 public:
  explicit WalkState(CharacterAnimationPlayer& player) : _player(player) {}
  void OnEnter() override;

 private:
  CharacterAnimationPlayer& _player;
};

class RunState : public fennick::BaseState {
 public:
  explicit RunState(CharacterAnimationPlayer& player) : _player(player) {}
  void OnEnter() override;

 private:
  CharacterAnimationPlayer& _player;
};

/// The punch: started on entry, given one frame to begin, then watched until it ends, when the
/// machine returns to Idle.
class AttackState : public fennick::BaseState {
 public:
  enum class State : std::int32_t { Init = 0, AttackStart = 1, Attack = 2 };

  AttackState(CharacterAnimationPlayer& player, CharacterStateMachine& machine) : _player(player), _machine(machine) {}
  void OnEnter() override;
  void OnUpdate() override;
  State atttackState() const { return _state; }  // NOLINT(readability-identifier-naming): the game's own name

 private:
  CharacterAnimationPlayer& _player;
  CharacterStateMachine& _machine;
  State _state = State::Init;
};

}  // namespace larkmoor
