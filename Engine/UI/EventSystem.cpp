/*
 * Turns the frame's touches and queued wheel turns into pointer events for UI components.
 * OnUserInterface delivers the scrolls, then takes each touch through Press, Move and Release, and
 * last releases pointers whose touch has vanished. A hit test collects the elements of the
 * canvases afresh and gives the topmost object, from which FindHandler climbs to the nearest
 * component that handles the event. The state of a press lives in _pointers under its finger id
 * until the release.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Graphic.h"

namespace engine {
namespace {

// The nearest object from `start` upwards with an enabled component implementing H.
template <class H>
H* FindHandler(GameObject* start, GameObject** owner) {
  // Inactive objects are passed over but the climb goes on above them. `owner` is written only on
  // success, so callers set it to null first.
  for (GameObject* object = start; object != nullptr;) {
    if (object->ActiveInHierarchy()) {
      for (const auto& component : object->Components()) {
        if (!component->Enabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) {
          if (owner != nullptr) *owner = object;
          return handler;
        }
      }
    }
    Transform* parent = object->GetTransform().Parent();
    object = parent != nullptr ? &parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

// Calls the handler H of `target` (if it still has one) with the data aimed at it.
template <class H, class Call>
void Send(GameObject* target, PointerEventData& data, Call&& call) {
  // The component is searched for again at the moment of sending, because an earlier handler may
  // have disabled or removed it.
  if (target == nullptr || !target->ActiveInHierarchy()) return;
  for (const auto& component : target->Components()) {
    if (!component->Enabled()) continue;
    auto* handler = dynamic_cast<H*>(component.get());
    if (handler == nullptr) continue;
    if (auto* rect = target->GetComponent<RectTransform>()) {
      const UiPlacement placement = rect->Placement();
      // Filled in for each send, since one press can reach several objects with different
      // rectangles.
      data.targetRect = placement.rect;
      data.targetScale = placement.scale;
    }
    call(*handler, data);
    // One handler per object gets the event. Leaving at once also means the loop does not go on
    // over a component list that the handler may have changed.
    return;
  }
}

GameObject* Owner(GameObject* start, GameObject* fallback) {
  return start != nullptr ? start : fallback;
}

}  // namespace

EventSystem* EventSystem::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? runtime->FindService<EventSystem>() : nullptr;
}

void EventSystem::Collect() {
  // Every hit test sees the tree as it is now: a handler may just have opened a panel.
  _elements.clear();
  auto* overlays = _runtime.FindService<OverlayRegistry>();
  if (overlays == nullptr) return;
  overlays->SortedInto(_overlays);
  for (IOverlay* overlay : _overlays) {
    if (auto* canvas = dynamic_cast<Canvas*>(overlay)) canvas->CollectElements(_elements);
  }
}

GameObject* EventSystem::Raycast(Vector2 position) {
  Collect();
  // Elements are in drawing order, so going backwards meets the topmost first. One that does not
  // block, or is no raycast target, lets the pointer through to what lies under it. The clip test
  // keeps the parts of a list scrolled out of view from being hit.
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->RaycastTarget()) continue;
    if (!it->clip.Contains(position) || !it->placement.rect.Contains(position)) continue;
    return &it->graphic->GetGameObject();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const InputState& input = _runtime.GetService<InputState>();
  for (const Touch& touch : input.Touches()) {
    if (touch.fingerId == pointerId) return Raycast(touch.position) != nullptr;
  }
  // Id 0 is also the mouse, which has a position without being pressed; any other id with no touch
  // is over nothing.
  if (pointerId != 0) return false;
  return Raycast(input.PointerPosition()) != nullptr;
}

void EventSystem::QueueScroll(Vector2 position, Vector2 delta) {
  _scrolls.emplace_back(position, delta);
}

void EventSystem::DeliverScrolls() {
  std::vector<std::pair<Vector2, Vector2>> scrolls;
  // The queue is swapped out first, so a scroll queued by a handler waits for the next delivery
  // and does not disturb this loop.
  scrolls.swap(_scrolls);
  for (const auto& [position, delta] : scrolls) {
    GameObject* owner = nullptr;
    // Only the owner is needed here, as Send looks up the handler itself. It stays null over empty
    // space, and Send then does nothing.
    FindHandler<IScrollHandler>(Raycast(position), &owner);
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    Send<IScrollHandler>(owner, data, [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
  }
}

void EventSystem::OnUserInterface() {
  DeliverScrolls();
  InputState& input = _runtime.GetService<InputState>();
  for (const Touch& touch : input.Touches()) {
    auto found = _pointers.find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began: {
        // A finger that comes down again before its release was seen lets go of the old press
        // first, so no button stays held.
        if (found != _pointers.end()) Release(found->second, found->second.data.position);
        Pointer& pointer = _pointers[touch.fingerId];
        // Wipes what the previous press left, such as its click eligibility, before the id is used
        // again.
        pointer = {};
        pointer.data.pointerId = touch.fingerId;
        Press(pointer, touch.position);
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // A finger that rests sends nothing, so OnDrag comes only with movement.
        if (found != _pointers.end() && touch.phase == TouchPhase::Moved) Move(found->second, touch.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (found == _pointers.end()) {
          // Pressed and released within one frame: still a full press and release.
          Pointer pointer;
          pointer.data.pointerId = touch.fingerId;
          // The press is placed where the touch started: ending at (300, 500) with a delta of (40,
          // 0), it goes down at (260, 500), and Release then makes the 40 pixel move, which may
          // start a drag. This pointer is local and never enters _pointers.
          Press(pointer, touch.position - touch.deltaPosition);
          Release(pointer, touch.position);
          break;
        }
        Release(found->second, touch.position);
        _pointers.erase(found);
        break;
    }
  }
  // A pointer whose touch vanished without an end (a scene change, a lost window) is released.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    const auto& touches = input.Touches();
    const bool alive =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
    if (alive) {
      ++it;
      continue;
    }
    // Using its last known position means that Release makes no further Move.
    Release(it->second, it->second.data.position);
    it = _pointers.erase(it);
  }
}

void EventSystem::Press(Pointer& pointer, Vector2 position) {
  PointerEventData& data = pointer.data;
  data.position = data.pressPosition = position;
  data.delta = {0, 0};
  data.dragging = false;
  data.used = false;
  // One hit test feeds three separate climbs, so the roles can fall to different objects: for a
  // button in a scrolling list, the button takes press and click while the list takes the drag.
  GameObject* hit = Raycast(position);
  data.pointerCurrentRaycast = hit;
  GameObject* pressOwner = nullptr;
  GameObject* clickOwner = nullptr;
  GameObject* dragOwner = nullptr;
  FindHandler<IPointerDownHandler>(hit, &pressOwner);
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  FindHandler<IDragHandler>(hit, &dragOwner);
  // Like a press on a plain panel, a press on anything selects what handles it (or nothing).
  GameObject* selected = Owner(pressOwner, clickOwner);
  _selected = selected;
  pointer.press = selected;
  pointer.click = clickOwner;
  pointer.drag = dragOwner;
  data.pointerPress = selected;
  data.pointerDrag = dragOwner;
  data.eligibleForClick = clickOwner != nullptr;
  // Sent last, so the handler sees complete data and the pointer is already set up whatever the
  // handler does.
  Send<IPointerDownHandler>(pressOwner, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
  PointerEventData& data = pointer.data;
  // The delta needs the old position, so it is worked out before that is overwritten. Both are
  // updated even when nothing can be dragged, because Release compares against the position.
  data.delta = position - data.position;
  data.position = position;
  GameObject* drag = pointer.drag.Get();
  data.pointerDrag = drag;
  if (drag == nullptr) return;
  // Distance is measured from the press, not from the last move, so slow drags add up: with a
  // threshold of 10, steps of 4 in one direction start the drag on the third, at 12.
  if (!data.dragging && glm::length(position - data.pressPosition) >= _dragThreshold) {
    data.dragging = true;
    Send<IBeginDragHandler>(drag, data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
    GameObject* press = pointer.press.Get();
    if (press != nullptr && press != drag) {
      // The drag belongs to something else (a list scrolled by a finger that started on one of
      // its buttons): the button is released and will not be clicked.
      Send<IPointerUpHandler>(press, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
      pointer.press = nullptr;
      data.pointerPress = nullptr;
    }
    // An object that handles both drag and click can still be clicked after being dragged.
    if (pointer.click.Get() != drag) data.eligibleForClick = false;
  }
  // The move that begins a drag also delivers its first OnDrag.
  if (data.dragging) Send<IDragHandler>(drag, data, [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& pointer, Vector2 position) {
  PointerEventData& data = pointer.data;
  // The last stretch of movement is played first, so it can still start a drag and cancel the
  // click before the release is judged.
  if (position != data.position) Move(pointer, position);
  data.pointerCurrentRaycast = Raycast(position);
  GameObject* press = pointer.press.Get();
  data.pointerPress = press;
  // If a drag took over, the press is null by now and OnPointerUp is not sent a second time.
  Send<IPointerUpHandler>(press, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
  GameObject* clickUnder = nullptr;
  FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast, &clickUnder);
  GameObject* click = pointer.click.Get();
  // A click needs the release to be over the same click handler as the press. Because the search
  // climbs, pressing a button's label and releasing on its background still counts. The order is
  // up, click, end of drag.
  if (data.eligibleForClick && click != nullptr && click == clickUnder) {
    Send<IPointerClickHandler>(click, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
  }
  if (data.dragging) {
    Send<IEndDragHandler>(pointer.drag.Get(), data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
  }
  data.dragging = false;
  // With the roles cleared and dragging off, releasing the same pointer again would send nothing.
  pointer.press = nullptr;
  pointer.drag = nullptr;
  pointer.click = nullptr;
}

// Pointers are dropped without a release event. _elements holds raw graphic pointers, which must
// not outlast the scene's objects.
void EventSystem::OnSceneUnloading(Scene&) {
  _pointers.clear();
  _scrolls.clear();
  _elements.clear();
}

}  // namespace engine
