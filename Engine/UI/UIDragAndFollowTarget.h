#pragma once
/// An interface marker tied to a world object: dragging it casts a ray from the main camera
/// through the finger and moves the object onto the surface hit (half a unit off it); every
/// frame the marker puts itself over the object's screen position.
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Ray.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

class Canvas;

/// Where a ray met a collider.
struct WorldHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
};

/// Drags a world object around from the interface.
class UIDragAndFollowTarget : public Component, public IDragHandler {
 public:
  /// Casts a ray into the world; false when it hits nothing. Without one, the physics world's
  /// ray cast is used.
  using Raycaster = std::function<bool(const Ray& ray, WorldHit& hit)>;

  Ref<RectTransform> rectTransform;
  Ref<Transform> target;
  Ref<Canvas> canvas;
  void SetRaycaster(Raycaster raycaster) { _raycaster = std::move(raycaster); }

  void OnDrag(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Raycaster _raycaster;
};

}  // namespace engine
