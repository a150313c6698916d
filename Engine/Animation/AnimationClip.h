#pragma once
/// A named motion of a given length: a function that sets the pose at each time, played once
/// or looped.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Animation/Pose.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A named, timed pose function.
class AnimationClip {
 public:
  using PoseFunction = std::function<void(float time, Pose& pose)>;

  AnimationClip(std::string name, float length, WrapMode wrapMode, PoseFunction pose);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Seconds.
  float Length() const { return _length; }
  WrapMode GetWrapMode() const { return _wrapMode; }
  void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

  /// The pose at `time` seconds since the clip started, wrapped by the clip's mode.
  void Sample(float time, Pose& pose) const { Evaluate(WrapTime(_wrapMode, time, _length), pose); }
  /// The pose at a time within 0..Length.
  void Evaluate(float localTime, Pose& pose) const;
  /// The clip-local time shown `time` seconds after the start, under `mode`.
  static float WrapTime(WrapMode mode, float time, float length);

 private:
  std::string _name;
  float _length;
  WrapMode _wrapMode;
  PoseFunction _pose;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
