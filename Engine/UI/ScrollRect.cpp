/*
 * Turns drags, wheel notches and leftover drag speed into one scroll offset, and writes that
 * offset into the content's anchored position. Dragging, wheel and glide all go through
 * SetScrollOffset, so ClampContent is the one place where the limits are enforced and the content
 * is moved. A drag also builds up a velocity, which Update spends once the finger is lifted.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) {
  _content = content;
  if (content == nullptr) return;
  content->SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge, an anchored y equal to the offset lifts the content by exactly
  // that distance, and a change of height grows it downwards.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, content->SizeDelta().y});
  ClampContent();
}

float ScrollRect::MaxScroll() const {
  RectTransform* content = _content.Get();
  auto* view = GetComponent<RectTransform>();
  if (content == nullptr || view == nullptr) return 0;
  // Content 2000 units tall in a view of 1200 can scroll 800; content shorter than the view gives
  // 0, which pins it to the top.
  return std::max(0.0f, content->SizeDelta().y - view->Size().y);
}

void ScrollRect::SetScrollOffset(float offset) {
  _offset = offset;
  ClampContent();
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float max = MaxScroll();
  return max > 0 ? 1 - _offset / max : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetScrollOffset((1 - std::clamp(position, 0.0f, 1.0f)) * MaxScroll());
}

void ScrollRect::ClampContent() {
  _offset = std::clamp(_offset, 0.0f, MaxScroll());
  if (RectTransform* content = _content.Get()) content->SetAnchoredPosition({content->AnchoredPosition().x, _offset});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  _dragging = true;
  _velocity = 0;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  // The pointer delta is in screen pixels, so it is divided by the element's scale to keep the
  // content under the finger.
  const float k = eventData.targetScale > 0 ? eventData.targetScale : 1;
  const float step = eventData.delta.y / k;
  SetScrollOffset(_offset + step);
  // The floor keeps the division below finite on a frame with no elapsed time.
  const float dt = std::max(Time::DeltaTime(), 1e-3f);
  // Blending smooths uneven frames: from rest, a step of 10 units in 0.02 s is 500 units per
  // second, of which 200 is taken up.
  _velocity = 0.6f * _velocity + 0.4f * step / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  // Turning the wheel away from the user shows what is above.
  constexpr float UnitsPerNotch = 120;
  _velocity = 0;
  SetScrollOffset(_offset - eventData.scrollDelta.y * UnitsPerNotch);
}

void ScrollRect::Update() {
  if (_dragging || _velocity == 0) return;
  const float dt = Time::DeltaTime();
  SetScrollOffset(_offset + _velocity * dt);
  // Friction: the glide loses most of its speed within half a second.
  _velocity *= std::pow(0.02f, dt);
  // The offset was clamped above, so reaching a limit shows up as equality and ends the glide
  // there.
  if (std::abs(_velocity) < 5 || _offset <= 0 || _offset >= MaxScroll()) _velocity = 0;
}

}  // namespace engine
