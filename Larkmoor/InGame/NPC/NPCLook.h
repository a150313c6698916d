#pragma once
/// What a person of the town looks like, and the motions that go with their pace. NPCLook
/// dresses the body through the same changers as the player's (a student model of the
/// character and clothes tables, at low detail, with a hair colour). NPCMotionAnimation idles,
/// walks or runs with the students' clips by how fast the body goes, however it is moved.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"

namespace larkmoor {

class CharacterAnimationPlayer;
class CharacterChanger;
class CharacterHairChanger;

class NPCLook : public engine::Component {
 public:
  /// Builds the model now (Start does it once).
  void Dress();

  /// The character's id (1 to 4) and model folder, as in the character table.
  int characterId = 1;                               // NOLINT(readability-identifier-naming): look data
  std::string characterPath = "Aoi/Models Mecanim";  // NOLINT(readability-identifier-naming)
  /// The clothes' model, as in the clothes table ("f02_casual_000").
  std::string clothesPath = "f02_blazer_000";  // NOLINT(readability-identifier-naming)
  /// A colour of the hair table ("red"), or "default".
  std::string hairColor = "default";  // NOLINT(readability-identifier-naming)
  /// Frames to wait after starting before the model is built, so a crowd dresses one by one
  /// instead of all in the scene's first frame.
  int dressAfterFrames = 0;  // NOLINT(readability-identifier-naming)
  engine::Ref<CharacterChanger> _characterChanger;
  engine::Ref<CharacterHairChanger> _characterHairChanger;

  bool IsDressed() const { return _dressed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _dressed = false;
};

class NPCMotionAnimation : public engine::Component {
 public:
  /// Ground speeds (units per second) above which the body walks or runs.
  static constexpr float WalkSpeed = 0.25f;
  static constexpr float RunSpeed = 2.4f;

  /// The motion for a ground speed.
  static CharacterState StateFor(float speed);
  CharacterState State() const { return _state; }
  void WriteState(engine::StateWriter& state) const override;

  engine::Ref<CharacterAnimationPlayer> _characterAnimationPlayer;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Play(CharacterState state);

  engine::Vector3 _last{0.0f};
  float _speed = 0.0f;  // smoothed, so a stumble at a corner does not flicker to idle
  CharacterState _state = CharacterState::Idle;
};

}  // namespace larkmoor
