#pragma once
/// What the player sees of the dragon's state: its model prowls while it moves and breathes while
/// it stands, rears and bites when it attacks (with a roar), flinches with a spark and a punch
/// sound at each hit, and at its fall leaves the model behind to collapse and sink (the body
/// itself is removed).
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Otherworld/Enemy.h"

namespace engine {
class SimpleAnimation;
}

namespace larkmoor {

class CharacterEquipment;

class DragonBody : public engine::Component {
 public:
  /// Plays a sound effect by name ("se_dragon_roar", "se_punch"); set by the scene.
  std::function<void(const std::string&)> playSe;  // NOLINT(readability-identifier-naming)

  engine::Ref<engine::GameObject> _model;
  /// Whose fist the hit spark shows at.
  engine::Ref<CharacterEquipment> _playerEquipment;

  /// The clip the model plays now ("Idle", "Prowl", "Attack").
  const std::string& CurrentClip() const { return _clip; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(Enemy::EnemyState state);
  void Play(const char* clip, float fade);
  void Fall();

  engine::Ref<Enemy> _enemy;
  engine::Ref<engine::SimpleAnimation> _animation;
  engine::Event<Enemy::EnemyState>::ListenerId _listener = 0;
  std::string _clip;
  engine::Vector3 _lastPosition{0.0f};
  float _attackTime = -1.0f;
  float _flinch = 0.0f;
  float _moving = 0.0f;
};

/// The fallen dragon's model: plays its fall, lies still a moment, then sinks out of sight and
/// is removed.
class DragonRemains : public engine::Component {
 public:
  static constexpr float LieStill = 3.0f;
  static constexpr float SinkTime = 2.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _age = 0.0f;
  float _startY = 0.0f;
};

/// A burst of little stars where a punch landed; grows, fades and removes itself.
class HitSpark : public engine::Component {
 public:
  static engine::GameObject* Spawn(const engine::Vector3& at);

 protected:
  void Update() override;

 private:
  float _age = 0.0f;
};

}  // namespace larkmoor
