#pragma once
/// Where an interface element sits inside its parent's rectangle: anchors, pivot, size and
/// position in reference units (the 1080 x 1920 design resolution), beside the Transform,
/// whose local scale still shrinks or grows the element about its pivot.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/ScreenRect.h"

namespace engine {

class Canvas;

/// An element's rectangle and the scale it is drawn at, in screen pixels.
struct UiPlacement {
  ScreenRect rect;
  /// Screen pixels per reference unit at this element (canvas scale times transform scales).
  float scale = 1;
  /// The transform scales alone (1 unless something above is scaled, e.g. a pressed button).
  float transformScale = 1;
};

/// The rectangle of an interface element.
class RectTransform : public Component {
 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  /// The pivot's offset from the anchors' reference point.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
  /// Size beyond the anchors' span (the size itself when both anchors coincide).
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 size) { _sizeDelta = size; }

  /// Anchors and pivot at one point of the parent (0..1 each), with a fixed size and offset.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);
  /// Fills the parent, inset by `left, bottom, right, top` reference units.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  /// Full width of the parent at the top, `height` tall, moved down by `offsetFromTop`.
  void StretchTop(float height, float offsetFromTop = 0, float inset = 0);

  /// The size of the rectangle in reference units (what the layout gave it).
  Vector2 Size() const;
  /// Where the element is on the screen now; an element outside any canvas uses the screen.
  UiPlacement Placement() const;
  /// The placement inside `outer`, the placement of the parent (or the screen's, for a parent
  /// without a RectTransform): what Placement() gives, without walking up again.
  UiPlacement PlacementIn(const UiPlacement& outer) const;
  ScreenRect GetScreenRect() const { return Placement().rect; }
  /// The canvas this element is drawn by (its own or the nearest above it).
  Canvas* GetCanvas() const;
  /// A screen point in this rectangle's local space (reference units from the pivot).
  Vector2 ScreenToLocal(Vector2 screen) const;

 private:
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition{0, 0};
  Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
