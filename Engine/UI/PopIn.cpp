/*
 * Plays a timed fade and scale by restarting the clock in OnEnable and advancing it in Update
 * until the duration is reached.
 */
#include "Engine/UI/PopIn.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Graphic.h"

namespace engine {

void PopIn::Awake() {
  // Taken once, so a replay scales from the original size and not from a half-grown one.
  _baseScale = GetTransform().LocalScale();
  _group = GetComponent<CanvasGroup>();
  if (_group == nullptr) _group = GetGameObject().AddComponent<CanvasGroup>();
}

void PopIn::OnEnable() {
  _time = 0;
  Apply();
}

void PopIn::Update() {
  if (!IsPlaying()) return;
  _time = std::min(_duration, _time + Time::DeltaTime());
  Apply();
}

void PopIn::Apply() {
  const float t = _duration > 0 ? _time / _duration : 1;
  // Ease out: quick at first, settling gently.
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  // Halfway through, eased is 0.875, so a start of 0.88 gives 0.985.
  const float s = _startScale + (1 - _startScale) * eased;
  GetTransform().SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
  if (_group != nullptr) _group->SetAlpha(eased);
}

}  // namespace engine
