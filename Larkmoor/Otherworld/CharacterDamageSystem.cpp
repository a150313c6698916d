/*
 * Turns a queued enemy request into lost hit points when the body enters a trigger volume, while a
 * timer lowered each frame decides whether a hit counts; solid collisions are only logged.
 */
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Larkmoor/Common/DamageSystem.h"

namespace larkmoor {

void CharacterDamageSystem::Update() {
  _invincibleTimer -= engine::Time::DeltaTime();
}

void CharacterDamageSystem::OnTriggerEnter(engine::Collider& other) {
  engine::Debug::Log("other.tag=" + other.Name() + " (" + std::string(other.TypeName()) + ")");
  if (!_damageSystem) return;
  DamageArgs args;
  // Taken first: a request meets the body once, whether or not it hurts.
  if (!_damageSystem->DequeEnemyToPlayerDamage(args) || _invincibleTimer > 0.01f) return;
  engine::Debug::Log("Trigger ダメージを受けた other" + other.GetGameObject().Name());
  // The request's contents are not read: each hit costs the fixed amount, 1.
  _characterStatus.SetHp(_characterStatus.Hp() - damage);
  _invincibleTimer = _invincibleTime;
  // Raised last, so a listener that reads the hp or the timer sees them as they are after the hit.
  _damaged.Raise(_characterStatus.Hp());
}

void CharacterDamageSystem::WriteState(engine::StateWriter& state) const {
  state.Int("hp", _characterStatus.Hp());
}

void CharacterDamageSystem::OnCollisionEnter(const engine::Collision& /*collision*/) {
  engine::Debug::Log("Collisionダメージを受けた");
}

}  // namespace larkmoor
