/*
 * Folds the time since a clip's start into the clip's length and passes a local time to its pose
 * function.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, PoseFunction pose)
    : _name(std::move(name)), _length(length), _wrapMode(wrapMode), _pose(std::move(pose)) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives; WrapTime
  // divides by this length.
  if (!(length > 0.0f)) throw std::invalid_argument("An animation clip needs a positive length");
}

float AnimationClip::WrapTime(WrapMode mode, float time, float length) {
  switch (mode) {
    case WrapMode::Loop:
      return std::fmod(std::max(time, 0.0f), length);
    case WrapMode::PingPong: {
      // With a length of 2 s, a time of 3 s gives t = 3 and returns 4 - 3 = 1, on the way back.
      const float t = std::fmod(std::max(time, 0.0f), 2.0f * length);
      return t <= length ? t : 2.0f * length - t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

void AnimationClip::Evaluate(float localTime, Pose& pose) const {
  if (_pose) _pose(localTime, pose);
}

}  // namespace engine
