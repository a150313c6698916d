#pragma once
/// What the event system tells interface elements about a pointer (a finger or the mouse), and
/// the interfaces a component implements to hear about presses, clicks and drags.
#include "Engine/Core/Math.h"
#include "Engine/Render/ScreenRect.h"

namespace engine {

class GameObject;

/// One pointer's state as an element sees it. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};
  /// Movement since the previous event of this pointer.
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  /// Wheel movement for scroll events (positive y: away from the user, towards the top).
  Vector2 scrollDelta{0, 0};
  /// The element that took the press, the one being dragged, the one under the pointer now.
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  GameObject* pointerCurrentRaycast = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  /// Screen rectangle of the element receiving this call, and screen pixels per reference unit
  /// there, so that handlers can work in their own space without asking the layout.
  ScreenRect targetRect;
  float targetScale = 1;
  bool used = false;
  void Use() { used = true; }
};

/// The pointer went down on the element.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The pointer that went down on the element was released (wherever it is now).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Pressed and released over the same element without the press turning into another's drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// The pressed pointer moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Each move of a dragging pointer, inside or outside the element.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// The mouse wheel turned over the element.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// The dragging pointer was released.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
