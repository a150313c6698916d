#pragma once
/// The named states of an animation component and their cross-fades: which states play, how
/// far each has got and how much each weighs, and the blended pose they give. Plain logic:
/// SimpleAnimation applies the pose to a model.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Pose.h"

namespace engine {

/// One named state: a clip, its time and its weight.
class AnimationState {
 public:
  AnimationState(std::string name, AnimationClipPtr clip) : _name(std::move(name)), _clip(std::move(clip)) {}

  const std::string& Name() const { return _name; }
  const AnimationClipPtr& Clip() const { return _clip; }
  bool Enabled() const { return _enabled; }
  /// Seconds since the state started.
  float Time() const { return _time; }
  void SetTime(float time) { _time = time; }
  float NormalizedTime() const { return _clip ? _time / _clip->Length() : 0.0f; }
  float Length() const { return _clip ? _clip->Length() : 0.0f; }
  float Weight() const { return _weight; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  WrapMode GetWrapMode() const { return _wrapMode; }
  void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

 private:
  friend class AnimationMixer;
  std::string _name;
  AnimationClipPtr _clip;
  WrapMode _wrapMode = _clip ? _clip->GetWrapMode() : WrapMode::Once;
  bool _enabled = false;
  float _time = 0.0f;
  float _speed = 1.0f;
  float _weight = 0.0f;
  float _targetWeight = 0.0f;
  float _fadeLeft = 0.0f;  // seconds until the weight reaches its target
};

/// Named states, their fades and their blended pose.
class AnimationMixer {
 public:
  /// Adds a state, or gives an existing one of that name the new clip.
  AnimationState& AddState(const AnimationClipPtr& clip, std::string_view name);
  bool RemoveState(std::string_view name);
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;
  std::vector<AnimationState*> States();
  std::size_t StateCount() const { return _states.size(); }
  /// Every part a state's clip moves (as far as its first moment shows).
  const std::vector<std::string>& PartNames() const { return _partNames; }

  /// Plays the state at full weight and stops the others; a state already playing keeps its time.
  bool Play(std::string_view name);
  /// Fades the state in and every other one out over `seconds`; a state already playing keeps
  /// its time.
  bool CrossFade(std::string_view name, float seconds);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;

  /// Advances times and fades; a state played once stops at its end.
  void Update(float deltaTime);
  /// The blend of every playing state, parts missing from a state counted at their rest pose,
  /// and the rest pose filling what the weights leave.
  void Evaluate(Pose& out) const;

 private:
  static void Disable(AnimationState& state);
  /// Makes room for what a new state's clip moves, so that the first frame it plays in (a walk
  /// after a long idle) allocates nothing.
  void MakeRoom(const AnimationClipPtr& clip);
  std::vector<std::unique_ptr<AnimationState>> _states;
  struct PartSum {
    Quaternion rotation{0, 0, 0, 0};
    Vector3 position{0.0f};
  };
  // Kept from frame to frame, so an evaluation allocates nothing.
  mutable Pose _scratch;
  mutable std::vector<PartSum> _sums;
  std::vector<std::string> _partNames;
};

}  // namespace engine
