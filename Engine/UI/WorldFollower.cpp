/*
 * Projects a world point through the main camera once per frame and moves this object's rect to
 * the matching spot on its canvas. The depth of the projected point decides whether the graphics
 * below this object are enabled, and the rect moves only while they are.
 */
#include "Engine/UI/WorldFollower.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void WorldFollower::LateUpdate() {
  Camera* camera = Camera::Main();
  auto* rect = GetComponent<RectTransform>();
  Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
  auto* canvasRect = canvas != nullptr ? canvas->GetComponent<RectTransform>() : nullptr;
  // Leaving here keeps the previous visibility, position and OnScreen() value.
  if (camera == nullptr || !target || canvasRect == nullptr) return;
  const Vector3 screen = camera->WorldToScreenPoint(target->Position() + worldOffset);
  // Points between the camera and its near plane count as hidden too.
  _onScreen = screen.z > camera->NearClipPlane();
  // A point behind the camera projects mirrored onto the screen: hide rather than show it there.
  for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>()) graphic->SetEnabled(_onScreen);
  if (!_onScreen) return;
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(canvasRect->ScreenToLocal({screen.x, screen.y}));
}

}  // namespace engine
