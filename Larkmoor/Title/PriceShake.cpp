/*
 * Play notes the resting position and restarts the clock, Update offsets the element sideways from
 * that position, and Rest puts it back when time runs out or the component is disabled.
 */
#include "Larkmoor/Title/PriceShake.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"

namespace larkmoor {

void PriceShake::Play() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Taken only when not shaking: mid-shake the position includes an offset, which would become the
  // new rest.
  if (!_playing) _rest = rect->AnchoredPosition();
  _playing = true;
  _time = 0;
}

void PriceShake::Update() {
  if (!_playing) return;
  _time += engine::Time::DeltaTime();
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || _time >= Duration) {
    Rest();
    return;
  }
  const float t = _time / Duration;
  // At 0.025 s t is 0.0625, the sine is 1 and the offset is 16 * 0.9375 = 15 units.
  const float offset = Amplitude * (1 - t) * std::sin(t * Swings * 2 * 3.14159265f);
  rect->SetAnchoredPosition(_rest + engine::Vector2(offset, 0));
}

void PriceShake::OnDisable() {
  Rest();
}

void PriceShake::Rest() {
  if (!_playing) return;
  _playing = false;
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(_rest);
}

}  // namespace larkmoor
