#pragma once
/// The player's action machine: Idle, Walk, Run and Attack, each playing its animation. One per
/// scene container, shared by the movement, the action buttons and the initializer.
#include <cstdint>

#include "Engine/Core/Ref.h"
#include "FennickFramework/StateMachine/StateMachine.h"

namespace larkmoor {

class CharacterAnimationPlayer;

enum class CharacterState : std::int32_t { Idle = 0, Walk = 1, Run = 2, Attack = 3 };

class CharacterStateMachine;

/// What the machine builds its states from.
class CharacterStateMachineContainer {
 public:
  CharacterStateMachineContainer(CharacterAnimationPlayer& player, CharacterStateMachine& machine)
      : _characterAnimationPlayer(&player), _characterStateMachine(&machine) {}
  CharacterAnimationPlayer& GetCharacterAnimationPlayer() const { return *_characterAnimationPlayer; }
  CharacterStateMachine& GetCharacterStateMachine() const { return *_characterStateMachine; }

 private:
  CharacterAnimationPlayer* _characterAnimationPlayer;
  CharacterStateMachine* _characterStateMachine;
};

class CharacterStateMachine : public fennick::StateMachine<CharacterState> {
 public:
  /// Stores the container, then builds the states.
  void Create(const CharacterStateMachineContainer& container);
  /// Idle, Walk, Run and Attack in that order, then enters Idle.
  void CreateStates();
  bool CanTransition(CharacterState state) const { return state != GetCurrentState(); }

 private:
  std::unique_ptr<CharacterStateMachineContainer> _container;
};

}  // namespace larkmoor
