#pragma once
/// The attack button's action: a punch, unless one is already under way.
#include "Engine/Core/Component.h"

namespace larkmoor {

class CharacterStateMachine;
class DamageSystem;

class CharacterAction : public engine::Component {
 public:
  void Construct(CharacterStateMachine& machine, DamageSystem& damageSystem) {
    _characterStateMachine = &machine;
    _damageSystem = &damageSystem;
  }
  void Attack();

 private:
  CharacterStateMachine* _characterStateMachine = nullptr;
  DamageSystem* _damageSystem = nullptr;
};

}  // namespace larkmoor
