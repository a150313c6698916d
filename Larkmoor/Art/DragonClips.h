#pragma once
/// The dragon's motions over the parts of its model: breathing idle, a four-legged prowl, the
/// bite (rear back with wings up and jaw open, then a lunge that snaps shut) and the fall.
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/GameObject.h"

namespace larkmoor {

struct DragonClips {
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Prowl = "Prowl";
  static constexpr const char* Attack = "Attack";
  static constexpr const char* Death = "Death";
  /// Seconds from the start of the bite to the moment the jaw snaps shut; the tree's wind-up
  /// matches it so the bite hurts when it looks as if it does.
  static constexpr float AttackSnap = 0.9f;
  static constexpr float AttackLength = 1.5f;
  static constexpr float DeathLength = 2.0f;

  static engine::AnimationClipPtr IdleClip();
  static engine::AnimationClipPtr ProwlClip();
  static engine::AnimationClipPtr AttackClip();
  /// Plays once and holds its last pose.
  static engine::AnimationClipPtr DeathClip();

  /// Gives `model` a SimpleAnimation with the four clips, idle by default.
  static void Attach(engine::GameObject& model);
};

}  // namespace larkmoor
