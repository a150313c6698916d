#pragma once
/// The dragon's body: its status, the hits it takes (a touch of the player's weapon while the
/// player's attack waits in the damage queue, once per physics step while the weapon stays
/// inside), its state, and the overhead bar it makes on its first frame. At 0 hp it is removed.
#include <climits>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/CharacterStatus.h"

namespace larkmoor {

class DamageSystem;
class NPCHUDPresenter;

class Enemy : public engine::Component {
 public:
  enum class EnemyState : std::int32_t { Idle = 0, Damage = 1, Attack = 2, Dead = 3 };
  static constexpr const char* HudName = "EnemyHUD";
  /// The tag of what hurts an enemy: the player's weapon.
  static constexpr const char* AttackTag = "Attack";

  void Construct(DamageSystem& damageSystem) { _damageSystem = &damageSystem; }

  CharacterStatus& GetCharacterStatus() { return _characterStatus; }
  const CharacterStatus& GetCharacterStatus() const { return _characterStatus; }
  /// The state it last changed to (Idle before any change).
  EnemyState GetState() const { return _state; }
  /// Logs the change; Damage takes a point of hp and goes on to Dead at 0 or Idle otherwise;
  /// Dead removes the body. Another value is std::out_of_range naming "state".
  void ChangeState(EnemyState state);
  /// Raised on every change (Damage, then the Idle or Dead it leads to).
  engine::Event<EnemyState>& StateChanged() { return _stateChanged; }
  NPCHUDPresenter* Hud() const { return _npchudPresenter.Get(); }

  /// The hp (and maxHp) it starts with: by default the largest 32-bit value, a dragon that never
  /// runs out; an arena sets a fight that can be won.
  int startHp = INT_MAX;  // NOLINT(readability-identifier-naming): a designer's setting
  /// How far above the body's origin its bar floats.
  float hudHeight = 1.5f;  // NOLINT(readability-identifier-naming)

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override { Hit(other); }
  void OnTriggerStay(engine::Collider& other) override { Hit(other); }
  /// {"hp", "maxHp", "state"}: what its bar and its moves show.
  void WriteState(engine::StateWriter& state) const override;

 private:
  void Hit(engine::Collider& other);

  CharacterStatus _characterStatus;
  DamageSystem* _damageSystem = nullptr;
  engine::Ref<engine::GameObject> _HUD;  // NOLINT(readability-identifier-naming)
  engine::Ref<NPCHUDPresenter> _npchudPresenter;
  EnemyState _state = EnemyState::Idle;
  bool _removed = false;
  engine::Event<EnemyState> _stateChanged;
};

/// "Idle", "Damage", "Attack" or "Dead".
const char* ToString(Enemy::EnemyState state);

}  // namespace larkmoor
