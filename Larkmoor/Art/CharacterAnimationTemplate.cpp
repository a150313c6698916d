/*
 * Feeds the template object and the animator controllers from one clip list, so both offer the
 * same motions under the same names.
 */
#include "Larkmoor/Art/CharacterAnimationTemplate.h"

#include "Engine/Animation/HumanoidClips.h"
#include "Engine/Animation/SimpleAnimation.h"

namespace larkmoor {

std::vector<engine::AnimationClipPtr> CharacterAnimationTemplate::Clips() {
  return {
      engine::HumanoidClips::Idle(Idle, 2.4f),
      engine::HumanoidClips::Walk(Walk, 0.9f),
      engine::HumanoidClips::Run(Run, 0.55f),
      engine::HumanoidClips::Punch(Punch, PunchLength),
  };
}

engine::GameObject* CharacterAnimationTemplate::Build(engine::Transform* parent) {
  auto* object = engine::GameObject::Create("CharacterAnimation", parent);
  auto* animation = object->AddComponent<engine::SimpleAnimation>();
  const auto clips = Clips();
  // Relies on Clips() putting idle first; reordering that list would change the default motion.
  animation->SetDefaultClip(clips.front());
  for (const auto& clip : clips) animation->AddClip(clip, clip->Name());
  return object;
}

std::shared_ptr<engine::RuntimeAnimatorController> CharacterAnimationTemplate::MakeController(std::string_view path) {
  // Both known paths get the same clips and differ only in the controller's name.
  if (path != AoiController && path != Controller) return nullptr;
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->name = std::string(path);
  controller->clips = Clips();
  return controller;
}

}  // namespace larkmoor
