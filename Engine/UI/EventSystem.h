#pragma once
/// Routes each pointer to the top-most active interface element under it: down, up, click and
/// drag go to the nearest component above the hit element that handles them. Inactive
/// elements, elements in a group that does not block raycasts, and elements clipped away by a
/// scroll view are never hit. Also answers "is this pointer over the interface?".
#include <map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeService.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

class Runtime;
class GameObject;

/// The per-runtime pointer router; canvases create it when they are enabled.
class EventSystem : public RuntimeService {
 public:
  explicit EventSystem(Runtime& runtime) : _runtime(runtime) {}
  /// The current runtime's event system; nullptr when no canvas was ever enabled.
  static EventSystem* Current();

  void OnUserInterface() override;
  void OnSceneUnloading(Scene& scene) override;

  /// The top-most raycast target under `position` across every canvas; nullptr for none.
  GameObject* Raycast(Vector2 position);
  /// Whether the pointer with this id (a finger id; the mouse is 0) is over an element now.
  /// A mouse that is not pressed counts by its last position.
  bool IsPointerOverGameObject(int pointerId = 0);
  /// A wheel turn over `position`, delivered to the scroll handler there in the next frame's
  /// interface step.
  void QueueScroll(Vector2 position, Vector2 delta);
  /// The element last pressed (text fields take the keyboard while selected).
  GameObject* Selected() const { return _selected.Get(); }
  void SetSelected(GameObject* object) { _selected = object; }
  /// How far (in pixels) a pressed pointer moves before it becomes a drag.
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    Ref<GameObject> click;
  };
  void Press(Pointer& pointer, Vector2 position);
  void Move(Pointer& pointer, Vector2 position);
  void Release(Pointer& pointer, Vector2 position);
  void Collect();
  void DeliverScrolls();

  Runtime& _runtime;
  std::map<int, Pointer> _pointers;
  std::vector<CanvasElement> _elements;
  std::vector<IOverlay*> _overlays;
  std::vector<std::pair<Vector2, Vector2>> _scrolls;
  Ref<GameObject> _selected;
  float _dragThreshold = 10;
};

}  // namespace engine
