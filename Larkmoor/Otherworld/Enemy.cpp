/*
 * Keeps the dragon's hit points and state and announces each change as an event. Start fills the
 * status and hangs a bar over the body. Hit trades a matching collider and one queued request for
 * a change to Damage, and ChangeState then takes 1 hp and goes straight on to Idle or Dead.
 */
#include "Larkmoor/Otherworld/Enemy.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"

namespace larkmoor {

const char* ToString(Enemy::EnemyState state) {
  switch (state) {
    case Enemy::EnemyState::Idle:
      return "Idle";
    case Enemy::EnemyState::Damage:
      return "Damage";
    case Enemy::EnemyState::Attack:
      return "Attack";
    case Enemy::EnemyState::Dead:
      return "Dead";
  }
  return "Unknown";
}

void Enemy::Start() {
  // Filled before the bar, which is set up from it; without a template the dragon still has its
  // hit points.
  _characterStatus.Initialize("Dragon", startHp, startHp, 99, 100);
  auto prefab = engine::Resources::Load<engine::Prefab>(NPCHUDPresenter::Path);
  if (!prefab) {
    engine::Debug::LogError(std::string("No overhead bar template at ") + NPCHUDPresenter::Path);
    return;
  }
  engine::GameObject* hud = engine::Instantiate(*prefab);
  hud->SetName(HudName);
  _HUD = hud;
  _npchudPresenter = hud->GetComponent<NPCHUDPresenter>();
  if (_npchudPresenter) _npchudPresenter->Setup(hudHeight, _characterStatus, &GetTransform());
}

void Enemy::WriteState(engine::StateWriter& state) const {
  state.Int("hp", _characterStatus.Hp());
  state.Int("maxHp", _characterStatus.MaxHp());
  state.String("state", ToString(_state));
}

void Enemy::Hit(engine::Collider& other) {
  // The tag is tested first, so any other collider leaves the request in the queue.
  if (!other.CompareTag(AttackTag) || !_damageSystem) return;
  DamageArgs args;
  if (_damageSystem->DequeDamage(args)) ChangeState(EnemyState::Damage);
}

void Enemy::ChangeState(EnemyState state) {
  const int value = static_cast<int>(state);
  // A state numbered above 3 is refused, so adding one means raising this bound as well.
  if (value < 0 || value > 3) throw std::out_of_range("state");
  engine::Debug::Log(std::string("Enemy.ChangeState ") + ToString(state));
  // Two hits in one step can both reach 0: the body goes, and says so, once.
  if (state == EnemyState::Dead && _removed) return;
  _state = state;
  // Raised before the effects: at Damage listeners still see the old hp, and at Dead the body
  // still exists, which DragonBody needs to free its model.
  _stateChanged.Raise(state);
  switch (state) {
    case EnemyState::Damage:
      _characterStatus.SetHp(_characterStatus.Hp() - 1);
      if (_npchudPresenter) _npchudPresenter->UpdateHp();
      // From 2 hp a hit leads to Idle, from 1 to Dead. The nested call finishes first, so its
      // event precedes the log line below.
      ChangeState(_characterStatus.Hp() <= 0 ? EnemyState::Dead : EnemyState::Idle);
      engine::Debug::Log("Enemy Hp" + std::to_string(_characterStatus.Hp()));
      break;
    case EnemyState::Dead:
      _removed = true;
      engine::Object::Destroy(&GetGameObject());
      break;
    case EnemyState::Idle:
    case EnemyState::Attack:
      break;
  }
}

}  // namespace larkmoor
