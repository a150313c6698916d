/*
 * Moves the title camera along one blend value between the stage's pose and the shop's. FocusShop
 * only sets the target; Update walks the blend towards it and Apply turns it into a position and a
 * look-at point. ShopFocus sets the target as its object is enabled or disabled.
 */
#include "Larkmoor/Title/TitleCameraRig.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace larkmoor {

void TitleCameraRig::FocusShop(bool shop) {
  _shop = shop;
}

void TitleCameraRig::Start() {
  // Begins at the chosen view with no glide.
  _blend = _shop ? 1.0f : 0.0f;
  Apply();
}

void TitleCameraRig::Update() {
  const float target = _shop ? 1.0f : 0.0f;
  if (_blend == target) return;
  const float step = engine::Time::DeltaTime() / GlideSeconds;
  // The clamp lands exactly on 0 or 1, which lets the equality test above end the glide. A frame
  // of 0.035 seconds moves the blend by 0.1.
  _blend = _shop ? std::min(1.0f, _blend + step) : std::max(0.0f, _blend - step);
  Apply();
}

void TitleCameraRig::Apply() {
  // Eased at both ends, so the glide starts and settles softly.
  const float t = _blend * _blend * (3 - 2 * _blend);
  const engine::Vector3 position = stage.position + (shop.position - stage.position) * t;
  const engine::Vector3 lookAt = stage.lookAt + (shop.lookAt - stage.lookAt) * t;
  GetTransform().SetPosition(position);
  GetTransform().LookAt(lookAt);
}

void ShopFocus::OnEnable() {
  if (_rig) _rig->FocusShop(true);
  for (auto& object : _hiddenWhileShown) {
    if (object) object->SetActive(false);
  }
}

void ShopFocus::OnDisable() {
  if (_rig) _rig->FocusShop(false);
  for (auto& object : _hiddenWhileShown) {
    if (object) object->SetActive(true);
  }
}

}  // namespace larkmoor
