#pragma once
/// The students' motions: the template object whose animation component the appearance loader
/// copies onto the player body (idle, walk, run and the left-handed punch under the state names
/// the player's animation player asks for), and the animator controllers the models get.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"

namespace larkmoor {

/// Builds the animation template and the controllers.
class CharacterAnimationTemplate {
 public:
  static constexpr const char* Path = "Animations/Aoi/CharacterAnimation";
  static constexpr const char* AoiController = "Animations/AoiThirdPersonAnimatorController";
  static constexpr const char* Controller = "Animations/ThirdPersonAnimatorController";
  static constexpr const char* Idle = "f02_idle_00";
  static constexpr const char* Walk = "f02_walk_00";
  static constexpr const char* Run = "f02_run_00";
  static constexpr const char* Punch = "f02_punch_20";
  /// Seconds: long enough to read as a punch, short enough to keep the fight lively.
  static constexpr float PunchLength = 0.7f;

  /// Idle, walk, run (looping) and punch (once), in that order.
  static std::vector<engine::AnimationClipPtr> Clips();
  /// An object "CharacterAnimation" carrying a SimpleAnimation with the four clips, idle by
  /// default.
  static engine::GameObject* Build(engine::Transform* parent);
  /// The controller registered under `path`, or nullptr for another path.
  static std::shared_ptr<engine::RuntimeAnimatorController> MakeController(std::string_view path);
};

}  // namespace larkmoor
