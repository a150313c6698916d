#pragma once
/// A vertically scrolling view: dragging moves its content (usually a VerticalLayoutGroup),
/// which is clipped to the view; released, the content glides to a stop within its limits.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

/// Clips the drawing and hit tests of the children to this object's rectangle.
class RectMask2D : public Component {};

/// A vertical list view; put an Image on the same object so empty space catches drags too.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  /// The scrolled child; its top edge is kept at the view's top when it is scrolled to 0.
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content);
  /// Scrolled distance from the top in reference units, 0 .. MaxScroll().
  float ScrollOffset() const { return _offset; }
  void SetScrollOffset(float offset);
  float MaxScroll() const;
  /// 1 at the top, 0 at the bottom (as lists usually report it).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  /// Keeps the content within its limits (the canvas calls this after layout).
  void ClampContent();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  /// One wheel notch moves the list by a row's height or so.
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void Update() override;

 private:
  Ref<RectTransform> _content;
  float _offset = 0;
  float _velocity = 0;  // reference units per second, after a flick
  bool _dragging = false;
};

}  // namespace engine
