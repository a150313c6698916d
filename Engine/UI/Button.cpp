/*
 * Gives a button its press animation and raises its click event. The pointer handlers only record
 * whether it is held; Update then moves _press towards that state over several frames and derives
 * both scale and tint from it.
 */
#include "Engine/UI/Button.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {

// How far a held button shrinks, and how fast it moves there and back (per second).
constexpr float PressedScale = 0.93f;
constexpr float PressSpeed = 14.0f;

}  // namespace

void Button::Awake() {
  ApplyTint();
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  // A held press is dropped here, and Update eases the button back out.
  if (!interactable) _pressed = false;
  ApplyTint();
}

bool Button::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(*this);
}

// The base scale is taken only at rest. During the return animation the current scale is still
// shrunk, and taking it then would make the button smaller with each quick press.
void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // The scale the game gave the button is what it comes back to.
  if (_press == 0) _baseScale = GetTransform().LocalScale();
  _pressed = true;
}

void Button::OnPointerUp(PointerEventData&) {
  _pressed = false;
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  _onClick.Raise();
}

void Button::Update() {
  const float target = _pressed ? 1.0f : 0.0f;
  // Exact comparison works because min and max below land precisely on the target.
  if (_press == target) return;
  const float step = PressSpeed * Time::DeltaTime();
  _press = _press < target ? std::min(target, _press + step) : std::max(target, _press - step);
  ApplyScale();
  ApplyTint();
}

// The animation is snapped to its end here, so the button does not keep a half-pressed scale while
// disabled.
void Button::OnDisable() {
  _pressed = false;
  if (_press > 0) {
    _press = 0;
    ApplyScale();
  }
  ApplyTint();
}

void Button::ApplyScale() {
  // Half pressed gives 1 - 0.07 * 0.5 = 0.965 of the base scale.
  const float s = 1 - (1 - PressedScale) * _press;
  GetTransform().SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
}

void Button::ApplyTint() {
  auto* graphic = GetComponent<Graphic>();
  if (graphic == nullptr) return;
  if (!_interactable) {
    graphic->SetTint({0.78f, 0.8f, 0.85f, 0.75f});
    return;
  }
  const float shade = 1 - 0.12f * _press;
  graphic->SetTint({shade, shade, shade, 1});
}

}  // namespace engine
