/*
 * Starts an attack by changing the state first and dealing damage second.
 */
#include "Larkmoor/InGame/Character/CharacterAction.h"

#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace larkmoor {

void CharacterAction::Attack() {
  // The state itself is the guard: repeated presses deal no further damage until it leaves Attack.
  if (!_characterStateMachine || _characterStateMachine->GetCurrentState() == CharacterState::Attack) return;
  _characterStateMachine->ChangeState(CharacterState::Attack);
  if (_damageSystem) _damageSystem->DamageToEnemy();
}

}  // namespace larkmoor
