/*
 * Resolves anchors, offsets and pivot into a screen rectangle. Placement climbs through the
 * parents to a canvas, or takes the whole screen when a parent has no RectTransform, and applies
 * PlacementIn at each level on the way back down. Nothing is cached, so a change to a parent shows
 * in the next call. Size and ScreenToLocal undo the scale of that result.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"

namespace engine {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  _anchorMin = _anchorMax = _pivot = anchor;
  _anchoredPosition = position;
  _sizeDelta = size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _pivot = {0.5f, 0.5f};
  _sizeDelta = {-(left + right), -(bottom + top)};
  // With left 10 and right 30 in a parent 200 wide, the width is 160 and the pivot sits at 90,
  // giving edges at 10 and 170.
  _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::StretchTop(float height, float offsetFromTop, float inset) {
  _anchorMin = {0, 1};
  _anchorMax = {1, 1};
  _pivot = {0.5f, 1};
  _sizeDelta = {-2 * inset, height};
  _anchoredPosition = {0, -offsetFromTop};
}

Canvas* RectTransform::GetCanvas() const {
  return GetComponentInParent<Canvas>();
}

UiPlacement RectTransform::Placement() const {
  if (auto* canvas = GetComponent<Canvas>()) return canvas->RootPlacement();
  Transform* parent = GetTransform().Parent();
  RectTransform* parentRect = parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  UiPlacement outer;
  if (parentRect != nullptr) {
    outer = parentRect->Placement();
  } else {
    const Runtime& runtime = Runtime::Current();
    outer.rect = {0, 0, static_cast<float>(runtime.ScreenWidth()), static_cast<float>(runtime.ScreenHeight())};
  }
  return PlacementIn(outer);
}

UiPlacement RectTransform::PlacementIn(const UiPlacement& outer) const {
  const float k = outer.scale;
  const ScreenRect& p = outer.rect;
  const float ax0 = p.x + p.width * _anchorMin.x, ax1 = p.x + p.width * _anchorMax.x;
  const float ay0 = p.y + p.height * _anchorMin.y, ay1 = p.y + p.height * _anchorMax.y;
  // When both anchors coincide the span is 0 and the size delta alone sets the size.
  const float w = (ax1 - ax0) + _sizeDelta.x * k;
  const float h = (ay1 - ay0) + _sizeDelta.y * k;
  const float px = ax0 + (ax1 - ax0) * _pivot.x + _anchoredPosition.x * k;
  const float py = ay0 + (ay1 - ay0) * _pivot.y + _anchoredPosition.y * k;
  const Vector3 s = GetTransform().LocalScale();
  UiPlacement placement;
  placement.scale = k * s.x;
  placement.transformScale = outer.transformScale * s.x;
  // Scales about the pivot point, which stays at (px, py) whatever the local scale.
  placement.rect = {px - w * _pivot.x * s.x, py - h * _pivot.y * s.y, w * s.x, h * s.y};
  return placement;
}

Vector2 RectTransform::Size() const {
  const UiPlacement placement = Placement();
  const Vector3 s = GetTransform().LocalScale();
  const float kx = placement.scale != 0 ? placement.scale : 1;
  // The placement's scale carries only the x scale, so the y scale is put back here: with kx 1 and
  // local scale (0.5, 1), ky is 2.
  const float ky = s.x != 0 ? kx * s.y / s.x : kx;
  return {placement.rect.width / kx, placement.rect.height / ky};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  const UiPlacement placement = Placement();
  const Vector2 pivotPoint{placement.rect.x + placement.rect.width * _pivot.x,
                           placement.rect.y + placement.rect.height * _pivot.y};
  const float k = placement.scale != 0 ? placement.scale : 1;
  return (screen - pivotPoint) / k;
}

}  // namespace engine
