/*
 * Dresses a townsperson once and chooses their motion from how far the body has moved. NPCLook
 * counts frames down, then Dress checks that the model loads before running the changers.
 * NPCMotionAnimation compares positions in LateUpdate, smooths the speed and calls Play when the
 * resulting state differs.
 */
#include "Larkmoor/InGame/NPC/NPCLook.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterMovement.h"

namespace larkmoor {

void NPCLook::Start() {
  if (dressAfterFrames <= 0) Dress();
}

void NPCLook::Update() {
  // With dressAfterFrames at 3 the count goes 2, 1, 0, so the third Update dresses.
  if (_dressed || --dressAfterFrames > 0) return;
  Dress();
}

void NPCLook::Dress() {
  // Set ahead of the early returns, so a missing changer or model is not tried again every frame.
  _dressed = true;
  // Nothing more to do each frame.
  SetEnabled(false);
  auto* changer = _characterChanger ? _characterChanger.Get() : GetComponent<CharacterChanger>();
  if (!changer) return;
  // People are many and never seen close up: the low-detail models.
  changer->SetModelQuality(CharacterChanger::ModelQuality::Low);
  const std::string model = changer->ModelPath(characterPath, clothesPath);
  if (!engine::Resources::Load<engine::Prefab>(model)) {
    // Tables that do not list the clothes: the person stays out of sight, the town goes on.
    engine::Debug::LogWarning(GetGameObject().Name() + " has no model " + model + " and is not shown");
    return;
  }
  changer->Change(characterId, characterPath, 0, clothesPath, GetTransform().Rotation());
  auto* hair = _characterHairChanger ? _characterHairChanger.Get() : GetComponent<CharacterHairChanger>();
  if (hair) hair->Change(characterId, hairColor);
}

CharacterState NPCMotionAnimation::StateFor(float speed) {
  if (speed > RunSpeed) return CharacterState::Run;
  if (speed > WalkSpeed) return CharacterState::Walk;
  return CharacterState::Idle;
}

void NPCMotionAnimation::Start() {
  _last = GetTransform().Position();
  if (!_characterAnimationPlayer) _characterAnimationPlayer = GetComponent<CharacterAnimationPlayer>();
  // LateUpdate plays only on a change, and _state already starts as Idle, so a body at rest would
  // otherwise never be told to idle.
  Play(CharacterState::Idle);
}

void NPCMotionAnimation::LateUpdate() {
  const float deltaTime = engine::Time::DeltaTime();
  const engine::Vector3 position = GetTransform().Position();
  engine::Vector3 moved = position - _last;
  // Height is left out, so falling or climbing does not count as pace.
  moved.y = 0.0f;
  _last = position;
  // Guards the division below, and the negated test also catches NaN. _last is already updated, so
  // movement in such a frame is not counted later.
  if (!(deltaTime > 0.0f)) return;
  // Closes 30 percent of the gap each frame. A body going from rest to 1 unit per second reads
  // 0.3, then 0.51, so it walks from the first of these frames.
  _speed += (glm::length(moved) / deltaTime - _speed) * 0.3f;
  const CharacterState wanted = StateFor(_speed);
  if (wanted != _state) Play(wanted);
}

void NPCMotionAnimation::Play(CharacterState state) {
  _state = state;
  auto* player = _characterAnimationPlayer.Get();
  if (!player) return;
  switch (state) {
    case CharacterState::Walk:
      player->Walk();
      break;
    case CharacterState::Run:
      player->Run();
      break;
    default:
      player->Idle();
      break;
  }
}

void NPCMotionAnimation::WriteState(engine::StateWriter& state) const {
  state.String("state", CharacterStateName(_state));
}

}  // namespace larkmoor
