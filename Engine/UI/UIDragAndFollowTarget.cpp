/*
 * Links an interface marker and a world object in both directions. A drag moves only the world
 * object; the marker catches up in Update, which projects the object's position back onto the
 * canvas. Both paths go through the main camera and do nothing while it or the target is absent.
 */
#include "Engine/UI/UIDragAndFollowTarget.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"

namespace engine {

void UIDragAndFollowTarget::Awake() {
  // References assigned beforehand are kept; only empty ones are looked up.
  if (!rectTransform) rectTransform = GetComponent<RectTransform>();
  if (!canvas) canvas = GetComponentInParent<Canvas>();
}

void UIDragAndFollowTarget::OnDrag(PointerEventData& eventData) {
  Camera* camera = Camera::Main();
  if (camera == nullptr || !target) return;
  const Ray ray = camera->ScreenPointToRay(eventData.position);
  WorldHit hit;
  if (_raycaster) {
    // A ray that hits nothing leaves the target at its last place.
    if (!_raycaster(ray, hit)) return;
  } else {
    RaycastHit physicsHit;
    if (!Physics::Raycast(ray, physicsHit)) return;
    hit = {physicsHit.point, physicsHit.normal};
  }
  target->SetPosition(hit.point + hit.normal * 0.5f);
}

void UIDragAndFollowTarget::Update() {
  Camera* camera = Camera::Main();
  if (camera == nullptr || !target || !rectTransform || !canvas) return;
  const Vector3 screen = camera->WorldToScreenPoint(target->Position());
  auto* canvasRect = canvas->GetComponent<RectTransform>();
  if (canvasRect == nullptr) return;
  // The marker is placed in the canvas's own space: reference units from its centre.
  const Vector2 local = canvasRect->ScreenToLocal({screen.x, screen.y});
  rectTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The offset is measured from the canvas's pivot but applied from the centre of the marker's
  // parent, so the two agree when that parent fills the canvas and the canvas pivot is central.
  rectTransform->SetAnchoredPosition(local);
}

}  // namespace engine
