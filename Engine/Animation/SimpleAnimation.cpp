#include "Engine/Animation/SimpleAnimation.h"

#include "Engine/Animation/AnimationRestPose.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace engine {

void SimpleAnimation::SetDefaultClip(AnimationClipPtr clip) {
  _defaultClip = std::move(clip);
  if (_defaultClip) {
    _mixer.AddState(_defaultClip, DefaultStateName);
  } else {
    _mixer.RemoveState(DefaultStateName);
  }
}

void SimpleAnimation::AddClip(const AnimationClipPtr& clip, std::string_view name) {
  if (!clip) {
    Debug::LogWarning("SimpleAnimation.AddClip: no clip for state '" + std::string(name) + "'");
    return;
  }
  _mixer.AddState(clip, name);
}

bool SimpleAnimation::Play() {
  return _defaultClip && _mixer.Play(DefaultStateName);
}

bool SimpleAnimation::Play(std::string_view name) {
  if (_mixer.Play(name)) return true;
  Debug::LogWarning("Animation state '" + std::string(name) + "' could not be played: no such state");
  return false;
}

void SimpleAnimation::CrossFade(std::string_view name, float seconds) {
  if (!_mixer.CrossFade(name, seconds)) {
    Debug::LogWarning("Animation state '" + std::string(name) + "' could not be cross-faded: no such state");
  }
}

void SimpleAnimation::OnEnable() {
  if (_playAutomatically && _defaultClip && !_mixer.IsPlaying()) _mixer.Play(DefaultStateName);
}

// A component is often added first and handed its clips afterwards (a model's loader does so):
// it was enabled with nothing to play, so it plays the default once it starts, unless someone
// asked for a state meanwhile.
void SimpleAnimation::Start() {
  if (_playAutomatically && _defaultClip && !_mixer.IsPlaying()) _mixer.Play(DefaultStateName);
}

void SimpleAnimation::Update() {
  Sample(Time::DeltaTime());
}

void SimpleAnimation::Sample(float deltaTime) {
  _mixer.Update(deltaTime);
  _mixer.Evaluate(_pose);
  Apply();
}

SimpleAnimation::Binding* SimpleAnimation::Bind(const std::string& name) {
  Binding* binding = nullptr;
  for (auto& b : _bindings) {
    if (b.name == name) binding = &b;
  }
  if (!binding) {
    _bindings.push_back(Binding{name, nullptr});
    binding = &_bindings.back();
  }
  if (binding->part) return binding;
  // The model may have been replaced: look for the part again below this object.
  Transform* part = GetTransform().FindDeep(name);
  if (!part) return nullptr;
  auto* rest = part->GetGameObject().GetComponent<AnimationRestPose>();
  if (!rest) rest = part->GetGameObject().AddComponent<AnimationRestPose>(part->LocalRotation(), part->LocalPosition());
  binding->part = part;
  binding->restRotation = rest->Rotation();
  binding->restPosition = rest->Position();
  binding->posed = false;
  // A part found: the model is new, so find the others now too, while the model is being set up
  // (which may move the bindings).
  const auto index = static_cast<std::size_t>(binding - _bindings.data());
  BindEveryPart();
  return &_bindings[index];
}

void SimpleAnimation::BindEveryPart() {
  if (_bindingEveryPart) return;
  _bindingEveryPart = true;
  for (const std::string& name : _mixer.PartNames()) Bind(name);
  _bindingEveryPart = false;
}

void SimpleAnimation::Apply() {
  for (auto& binding : _bindings) binding.posed = false;
  for (const auto& part : _pose.Parts()) {
    Binding* binding = Bind(part.name);
    if (!binding) continue;
    Transform* transform = binding->part.Get();
    transform->SetLocalRotation(binding->restRotation * part.rotation);
    transform->SetLocalPosition(binding->restPosition + part.position);
    binding->posed = true;
  }
  // Parts no state moves any more go back to rest.
  for (auto& binding : _bindings) {
    Transform* transform = binding.part.Get();
    if (binding.posed || !transform) continue;
    if (transform->LocalRotation() != binding.restRotation) transform->SetLocalRotation(binding.restRotation);
    if (transform->LocalPosition() != binding.restPosition) transform->SetLocalPosition(binding.restPosition);
  }
}

}  // namespace engine
