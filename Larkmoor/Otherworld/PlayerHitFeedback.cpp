/*
 * Turns the Damaged event into a fading overlay, a sound and a blinking model. The listener added
 * in Start sets the flash timer and gathers the renderers; Update then fades the overlay by that
 * timer and blinks the model by the damage system's InvincibleTimer.
 */
#include "Larkmoor/Otherworld/PlayerHitFeedback.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/UI/Image.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"

namespace larkmoor {

void PlayerHitFeedback::Start() {
  if (!_characterDamageSystem) return;
  _listener = _characterDamageSystem->Damaged().Add([this](int) {
    _flashLeft = FlashTime;
    if (playSe) playSe("se_punch");
    GatherModel();
  });
}

void PlayerHitFeedback::OnDestroy() {
  // The listener captures this component, so it has to go first; otherwise a later hit would call
  // into a destroyed object.
  if (_characterDamageSystem) _characterDamageSystem->Damaged().Remove(_listener);
}

void PlayerHitFeedback::Update() {
  _flashLeft = std::max(0.0f, _flashLeft - engine::Time::DeltaTime());
  if (auto* flash = _flash.Get()) {
    engine::Color color = flash->GetColor();
    // Fades in a straight line: with 0.225 s of the 0.45 left, alpha is 0.275.
    color.a = 0.55f * _flashLeft / FlashTime;
    flash->SetColor(color);
    flash->GetGameObject().SetActive(_flashLeft > 0.0f);
  }
  if (!_characterDamageSystem) return;
  // With 0.35 s left the remainder is 0.15 and the model shows; with 0.25 s it is 0.05 and the
  // model hides. At 0.01 or below it shows, so a blink cannot end hidden.
  const float invincible = _characterDamageSystem->InvincibleTimer();
  // Off for the second half of each blink, while a new hit would not count.
  const bool hide = invincible > 0.01f && std::fmod(invincible, BlinkPeriod) < BlinkPeriod * 0.5f;
  if (hide != _hidden) ShowModel(!hide);
}

void PlayerHitFeedback::GatherModel() {
  // Once per hit, so that the blinks themselves build no lists.
  _skinned.clear();
  _meshes.clear();
  engine::Transform* root = _characterRoot.Get();
  if (!root) return;
  for (auto* renderer : root->GetGameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    _skinned.emplace_back(renderer);
  }
  for (auto* renderer : root->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    _meshes.emplace_back(renderer);
  }
}

void PlayerHitFeedback::ShowModel(bool visible) {
  _hidden = !visible;
  for (auto& renderer : _skinned) {
    // A renderer may have been destroyed since the hit that gathered it, hence the check.
    if (renderer) renderer->SetVisible(visible);
  }
  for (auto& renderer : _meshes) {
    if (renderer) renderer->SetVisible(visible);
  }
}

}  // namespace larkmoor
