/*
 * Blends named animation states into one pose. Play switches weights at once, while CrossFade only
 * sets targets that Update then approaches frame by frame; Evaluate reads times and weights
 * without changing them. A state that has faded out or reached the end of a single play is
 * disabled, which also rewinds it. Evaluate is const but writes the shared buffers _scratch and
 * _sums, so two threads must not evaluate one mixer at the same time.
 */
#include "Engine/Animation/AnimationMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationState& AnimationMixer::AddState(const AnimationClipPtr& clip, std::string_view name) {
  MakeRoom(clip);
  if (auto* existing = GetState(name)) {
    // A running state keeps its time, weight and speed when its clip is replaced; only the wrap
    // mode follows the new clip. The returned reference survives later additions, because _states
    // holds pointers, but not RemoveState.
    existing->_clip = clip;
    existing->_wrapMode = clip ? clip->GetWrapMode() : WrapMode::Once;
    return *existing;
  }
  _states.push_back(std::make_unique<AnimationState>(std::string(name), clip));
  return *_states.back();
}

void AnimationMixer::MakeRoom(const AnimationClipPtr& clip) {
  if (!clip) return;
  _scratch.Clear();
  // Only time 0 is sampled, so a part the clip first sets later is not counted and may still make
  // the buffers grow during playback. Names are added once and stay after their state is removed.
  clip->Evaluate(0.0f, _scratch);
  for (const PartPose& part : _scratch.Parts()) {
    if (std::find(_partNames.begin(), _partNames.end(), part.name) == _partNames.end()) {
      _partNames.push_back(part.name);
    }
  }
  _scratch.Clear();
  _sums.reserve(_partNames.size());
}

bool AnimationMixer::RemoveState(std::string_view name) {
  // Erasing destroys the state, so pointers to it from GetState or States are invalid afterwards.
  return std::erase_if(_states, [&](const std::unique_ptr<AnimationState>& s) { return s->Name() == name; }) > 0;
}

AnimationState* AnimationMixer::GetState(std::string_view name) {
  for (auto& state : _states) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

const AnimationState* AnimationMixer::GetState(std::string_view name) const {
  return const_cast<AnimationMixer*>(this)->GetState(name);
}

std::vector<AnimationState*> AnimationMixer::States() {
  std::vector<AnimationState*> states;
  states.reserve(_states.size());
  for (auto& state : _states) states.push_back(state.get());
  return states;
}

void AnimationMixer::Disable(AnimationState& state) {
  // Speed and wrap mode are left alone, so a caller's settings survive a stop and apply to the
  // next play.
  state._enabled = false;
  state._time = 0.0f;
  state._weight = 0.0f;
  state._targetWeight = 0.0f;
  state._fadeLeft = 0.0f;
}

bool AnimationMixer::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  // Leaves before anything is changed, so a wrong name or a state without a clip does not
  // interrupt what is playing.
  if (!target || !target->_clip) return false;
  for (auto& state : _states) {
    if (state.get() != target) Disable(*state);
  }
  target->_enabled = true;
  target->_weight = 1.0f;
  target->_targetWeight = 1.0f;
  target->_fadeLeft = 0.0f;
  return true;
}

bool AnimationMixer::CrossFade(std::string_view name, float seconds) {
  // The negated test sends zero, negative and NaN durations to the instant switch.
  if (!(seconds > 0.0f)) return Play(name);
  AnimationState* target = GetState(name);
  if (!target || !target->_clip) return false;
  // Every weight reaches its target in `seconds`, whatever it starts from.
  for (auto& state : _states) {
    if (state.get() == target || !state->_enabled) continue;
    state->_targetWeight = 0.0f;
    state->_fadeLeft = seconds;
  }
  // A state still fading out counts as enabled, so it turns round from where it is: at weight 0.4
  // it climbs from 0.4 and its time runs on.
  if (!target->_enabled) {
    target->_enabled = true;
    target->_time = 0.0f;
    target->_weight = 0.0f;
  }
  target->_targetWeight = 1.0f;
  target->_fadeLeft = seconds;
  return true;
}

void AnimationMixer::Stop() {
  for (auto& state : _states) Disable(*state);
}

void AnimationMixer::Stop(std::string_view name) {
  if (auto* state = GetState(name)) Disable(*state);
}

bool AnimationMixer::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state && state->_enabled;
}

bool AnimationMixer::IsPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

void AnimationMixer::Update(float deltaTime) {
  for (auto& state : _states) {
    if (!state->_enabled) continue;
    state->_time += deltaTime * state->_speed;
    const float length = state->Length();
    if ((state->_wrapMode == WrapMode::Once || state->_wrapMode == WrapMode::Default) && state->_time >= length) {
      Disable(*state);
      continue;
    }
    // The state stays enabled and holds its last pose. Loop and PingPong times keep growing here
    // and are folded only in Evaluate.
    if (state->_wrapMode == WrapMode::ClampForever) state->_time = std::min(state->_time, length);
    // Linear towards the target, landing on it exactly when the fade time is used up.
    if (state->_fadeLeft > 0.0f) {
      // The small tolerance absorbs rounding from the repeated subtraction, so a fade does not
      // need an extra frame for a sliver of time.
      if (deltaTime >= state->_fadeLeft - 1e-6f) {
        state->_weight = state->_targetWeight;
        state->_fadeLeft = 0.0f;
      } else {
        // Moves by this frame's share of the time left. From 0 towards 1 with 0.4 s left, a 0.1 s
        // step adds 0.25; the next adds 0.75 * 0.1 / 0.3, again 0.25.
        state->_weight += (state->_targetWeight - state->_weight) * deltaTime / state->_fadeLeft;
        state->_fadeLeft -= deltaTime;
      }
    } else {
      state->_weight = state->_targetWeight;
    }
    if (state->_targetWeight <= 0.0f && state->_weight <= 0.0f) Disable(*state);
  }
}

// Throughout, sums[i] must belong to out.Parts()[i]. Both start empty, and a new part is appended
// to both in the same pass.
void AnimationMixer::Evaluate(Pose& out) const {
  out.Clear();
  out.Reserve(_partNames.size());
  std::vector<PartSum>& sums = _sums;
  sums.clear();
  float total = 0.0f;
  const Quaternion identity{1, 0, 0, 0};
  for (const auto& state : _states) {
    if (!state->_enabled || state->_weight <= 0.0f || !state->_clip) continue;
    const float w = state->_weight;
    _scratch.Clear();
    // The state's own wrap mode rules (it may differ from the clip's).
    state->_clip->Evaluate(AnimationClip::WrapTime(state->_wrapMode, state->_time, state->_clip->Length()), _scratch);
    // Parts this state leaves alone sit at rest for it: start every known part with identity.
    for (std::size_t i = 0; i < out.Parts().size(); ++i) {
      const PartPose* own = _scratch.Find(out.Parts()[i].name);
      Quaternion q = own ? own->rotation : identity;
      // q and -q are the same rotation. Taking the one on the identity's side keeps weighted terms
      // from cancelling each other in the sum.
      if (glm::dot(q, identity) < 0.0f) q = -q;
      sums[i].rotation += q * w;
      if (own) sums[i].position += own->position * w;
    }
    for (const auto& part : _scratch.Parts()) {
      if (out.Find(part.name)) continue;
      // New part: the states before this one held it at rest.
      out.SetPosition(part.name, Vector3{0.0f});
      PartSum sum;
      // After states of weight 0.3 and 0.2 without this part, its sum starts at identity * 0.5, as
      // if they had held it at rest. Position needs no such start, since its rest offset is zero.
      sum.rotation = identity * total;
      Quaternion q = part.rotation;
      if (glm::dot(q, identity) < 0.0f) q = -q;
      sum.rotation += q * w;
      sum.position = part.position * w;
      sums.push_back(sum);
    }
    total += w;
  }
  if (total <= 0.0f) {
    out.Clear();
    return;
  }
  // Weights below one leave room for the rest pose; above one they are shared out.
  const float rest = std::max(0.0f, 1.0f - total);
  // With a total of 0.6, rest is 0.4 and offsets keep their 0.6 share; with 1.5, rest is 0 and
  // offsets are divided by 1.5. Rotations need no scale because they are normalized below.
  const float scale = 1.0f / std::max(total, 1.0f);
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // The name lives in `out`, which already has the part: setting it moves nothing.
    const std::string_view name = out.Parts()[i].name;
    Quaternion q = sums[i].rotation + identity * rest;
    const float length = glm::length(q);
    // A sum of almost zero length has no direction to normalize, so the part falls back to
    // identity.
    out.SetRotation(name, length > 1e-6f ? q / length : identity);
    out.SetPosition(name, sums[i].position * scale);
  }
}

}  // namespace engine
