/*
 * Links the body's animation player to the shared action machine, then steps that machine each
 * frame while a small load sequence equips the body.
 */
#include "Larkmoor/InGame/Character/CharacterInitializer.h"

#include "Engine/Core/GameObject.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace larkmoor {

void CharacterInitializer::Construct(CharacterStateMachine& machine) {
  _characterStateMachine = &machine;
  auto* player = GetComponent<CharacterAnimationPlayer>();
  // The states keep a reference to this player, so one is added when the object has none.
  if (!player) player = GetGameObject().AddComponent<CharacterAnimationPlayer>();
  machine.Create(CharacterStateMachineContainer(*player, machine));
}

void CharacterInitializer::Update() {
  switch (_loadState) {
    case LoadState::Init: break;
    // The first Update after Initialize() only moves on; the second equips.
    case LoadState::Character: _loadState = LoadState::Equipment; break;
    case LoadState::Equipment:
      if (auto* equipment = _characterEquipment.Get()) equipment->Equipment();
      _loadState = LoadState::Done;
      break;
    case LoadState::Done: break;
  }
  if (_characterStateMachine) _characterStateMachine->Update();
}

}  // namespace larkmoor
