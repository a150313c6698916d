#pragma once
/// Plays the body's named animation states (idle, walk, run, punch) with a half-second
/// cross-fade. Does nothing until the appearance loader has attached an animation component.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class SimpleAnimation;
}

namespace larkmoor {

enum class AnimationType : std::int32_t { Idle = 0, Walk = 1, Run = 2, Attack = 3 };
enum class AttackType : std::int32_t { Attack1 = 0, Attack2 = 1, Attack3 = 2 };

class CharacterAnimationPlayer : public engine::Component {
 public:
  static constexpr float FadeLength = 0.5f;

  void Idle();
  void Walk();
  void Run();
  /// All three attack types play the punch; another value is std::out_of_range naming "attackType".
  void Attack(AttackType attackType);
  void CrossFade(const std::string& name, float fadeLength);
  /// Whether the state last asked for is playing (false with no animation component).
  bool IsPlaying() const;
  void Stop();

  /// "f02_idle_00" and so on, for character 1 and 2; other ids or types are std::out_of_range.
  static std::string GetAnimationName(int characterId, AnimationType animationType);

  engine::SimpleAnimation* GetSimpleAnimation() const { return _simpleAnimation.Get(); }
  void SetSimpleAnimation(engine::SimpleAnimation* animation);
  const std::string& CurrentAnimationName() const { return _currentAnimationName; }
  void SetCharacterId(int characterId) { _characterId = characterId; }

 private:
  void Play(AnimationType type);

  engine::Ref<engine::SimpleAnimation> _simpleAnimation;
  std::string _currentAnimationName;
  int _characterId = 1;
};

}  // namespace larkmoor
