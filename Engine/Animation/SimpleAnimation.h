#pragma once
/// Named-state animation of a model made of named parts: states named after their clips, a
/// default clip played on enable and again when the component starts (for one that was given
/// its clip after it was added), Play, CrossFade and Stop. Each frame it advances the states
/// and poses the parts found by name below its object, weighted by the fades.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationMixer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {

class Transform;

/// The named-state animation component.
class SimpleAnimation : public Component {
 public:
  /// The name of the state the default clip plays under.
  static constexpr std::string_view DefaultStateName = "Default";

  const AnimationClipPtr& DefaultClip() const { return _defaultClip; }
  /// Also (re)makes the "Default" state with this clip.
  void SetDefaultClip(AnimationClipPtr clip);
  bool PlayAutomatically() const { return _playAutomatically; }
  void SetPlayAutomatically(bool play) { _playAutomatically = play; }

  /// Adds a state named `name` playing `clip` (or gives an existing state that clip).
  void AddClip(const AnimationClipPtr& clip, std::string_view name);
  void AddState(const AnimationClipPtr& clip, std::string_view name) { AddClip(clip, name); }
  void RemoveState(std::string_view name) { _mixer.RemoveState(name); }
  AnimationState* GetState(std::string_view name) { return _mixer.GetState(name); }
  std::vector<AnimationState*> GetStates() { return _mixer.States(); }
  std::size_t GetClipCount() const { return _mixer.StateCount(); }

  /// Plays the default state.
  bool Play();
  /// Plays the named state at full weight, stopping the others; a missing state is logged.
  bool Play(std::string_view name);
  /// Starts the named state and fades the others out over `seconds`; a state already playing
  /// keeps playing.
  void CrossFade(std::string_view name, float seconds);
  void Stop() { _mixer.Stop(); }
  void Stop(std::string_view name) { _mixer.Stop(name); }
  bool IsPlaying() const { return _mixer.IsPlaying(); }
  bool IsPlaying(std::string_view name) const { return _mixer.IsPlaying(name); }

  /// Advances by `deltaTime` and poses the model now (Update does this with the frame time).
  void Sample(float deltaTime);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  struct Binding {
    std::string name;
    Ref<Transform> part;
    Quaternion restRotation{1, 0, 0, 0};
    Vector3 restPosition{0.0f};
    bool posed = false;
  };
  Binding* Bind(const std::string& name);
  /// Finds the part of every name a state moves, so that a state first played later (a run
  /// after a walk) finds its parts bound.
  void BindEveryPart();
  void Apply();

  AnimationMixer _mixer;
  AnimationClipPtr _defaultClip;
  bool _playAutomatically = true;
  bool _bindingEveryPart = false;
  std::vector<Binding> _bindings;
  Pose _pose;
};

}  // namespace engine
