#pragma once
/// Ready clips for a humanoid made of named parts (below): standing, walking, running and a
/// left-handed punch (the hand that holds the weapon). Each clip swings the parts about their
/// joints; a part a model lacks is simply not moved.
#include <string>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"

namespace engine {

/// The part names the humanoid clips move. Each is the pivot of its limb: an arm part sits at
/// the shoulder with the arm hanging down -Y, a leg part at the hip, a fore arm at the elbow, a
/// lower leg at the knee. The model faces +Z.
namespace humanoid {
inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view LeftArm = "LeftArm";
inline constexpr std::string_view LeftForeArm = "LeftForeArm";
inline constexpr std::string_view RightArm = "RightArm";
inline constexpr std::string_view RightForeArm = "RightForeArm";
inline constexpr std::string_view LeftLeg = "LeftLeg";
inline constexpr std::string_view LeftLowerLeg = "LeftLowerLeg";
inline constexpr std::string_view RightLeg = "RightLeg";
inline constexpr std::string_view RightLowerLeg = "RightLowerLeg";
}  // namespace humanoid

/// Builders of the humanoid clips.
class HumanoidClips {
 public:
  /// Breathing and a slight sway; loops.
  static AnimationClipPtr Idle(std::string name = "Idle", float length = 2.0f);
  /// Legs and arms swing in opposition with a small bob; loops.
  static AnimationClipPtr Walk(std::string name = "Walk", float length = 1.0f);
  /// Wider swings, bent elbows and knees, a forward lean; loops.
  static AnimationClipPtr Run(std::string name = "Run", float length = 0.6f);
  /// Wind up, strike forward with the left fist, recover; plays once.
  static AnimationClipPtr Punch(std::string name = "Punch", float length = 0.8f);
};

}  // namespace engine
