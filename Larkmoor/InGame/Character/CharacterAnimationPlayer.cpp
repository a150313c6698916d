/*
 * Maps an animation type to a state name and cross-fades to it on the SimpleAnimation that
 * CharacterChanger hands over after each build.
 */
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"

#include <stdexcept>

#include "Engine/Animation/SimpleAnimation.h"

namespace larkmoor {

std::string CharacterAnimationPlayer::GetAnimationName(int characterId, AnimationType animationType) {
  // Both characters share the "f02_" states; the id is only checked, not used in the name.
  if (characterId != 1 && characterId != 2) throw std::out_of_range("characterId");
  const std::string prefix = "f02_";
  switch (animationType) {
    case AnimationType::Idle: return prefix + "idle_00";
    case AnimationType::Walk: return prefix + "walk_00";
    case AnimationType::Run: return prefix + "run_00";
    case AnimationType::Attack: return prefix + "punch_20";
  }
  throw std::out_of_range("animationType");
}

void CharacterAnimationPlayer::SetSimpleAnimation(engine::SimpleAnimation* animation) { _simpleAnimation = animation; }

// The name is kept even when no component is attached, as IsPlaying asks about it later. A bad
// character id throws before the old name is overwritten.
void CharacterAnimationPlayer::Play(AnimationType type) {
  _currentAnimationName = GetAnimationName(_characterId, type);
  CrossFade(_currentAnimationName, FadeLength);
}

void CharacterAnimationPlayer::Idle() { Play(AnimationType::Idle); }
void CharacterAnimationPlayer::Walk() { Play(AnimationType::Walk); }
void CharacterAnimationPlayer::Run() { Play(AnimationType::Run); }

void CharacterAnimationPlayer::Attack(AttackType attackType) {
  // An enum can hold a number cast from elsewhere, hence the range check.
  int value = static_cast<int>(attackType);
  if (value < 0 || value > 2) throw std::out_of_range("attackType");
  Play(AnimationType::Attack);
}

// Does not record `name`: after a direct call, IsPlaying still asks about the last state started
// through Play.
void CharacterAnimationPlayer::CrossFade(const std::string& name, float fadeLength) {
  if (auto* animation = _simpleAnimation.Get()) animation->CrossFade(name, fadeLength);
}

bool CharacterAnimationPlayer::IsPlaying() const {
  auto* animation = _simpleAnimation.Get();
  return animation && animation->IsPlaying(_currentAnimationName);
}

void CharacterAnimationPlayer::Stop() {
  if (auto* animation = _simpleAnimation.Get()) animation->Stop();
}

}  // namespace larkmoor
