#pragma once
/// The player's hit points in the other world and the five seconds of invincibility after a
/// hit. The body takes damage when it begins to overlap any trigger volume while an enemy's
/// request waits in the damage queue; the request is used up even while invincible.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Larkmoor/Common/CharacterStatus.h"

namespace larkmoor {

class DamageSystem;

class CharacterDamageSystem : public engine::Component {
 public:
  static constexpr float _invincibleTime = 5.0f;  // NOLINT(readability-identifier-naming): the game's own name
  static constexpr int damage = 1;                // NOLINT(readability-identifier-naming)

  void Construct(DamageSystem& damageSystem) { _damageSystem = &damageSystem; }

  int GetHp() const { return _characterStatus.Hp(); }
  /// Each visit starts from a fresh status: 6 of 6.
  CharacterStatus& GetCharacterStatus() { return _characterStatus; }
  void SetCharacterStatus(const CharacterStatus& status) { _characterStatus = status; }
  /// Seconds of invincibility left; it keeps falling below 0.
  float InvincibleTimer() const { return _invincibleTimer; }
  /// Raised after each point of damage, with the hp left.
  engine::Event<int>& Damaged() { return _damaged; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// {"hp"}, as the header shows it.
  void WriteState(engine::StateWriter& state) const override;

 private:
  CharacterStatus _characterStatus;
  float _invincibleTimer = 0.0f;
  DamageSystem* _damageSystem = nullptr;
  engine::Event<int> _damaged;
};

}  // namespace larkmoor
