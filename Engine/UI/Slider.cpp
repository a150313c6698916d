/*
 * Maps a pointer position to a value within a range, and the value back to a drawn track, fill and
 * knob. Presses and drags share FromPointer, which ends in SetValue, so user input and code follow
 * the same clamping and change notification. FromPointer and Draw use the same knob inset, half
 * the height at each end, and must be changed together or the knob will drift away from the
 * finger.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Render/UiPainter.h"

namespace engine {

Slider::Slider() : Graphic(Color::Hex(0xF2E2C4)) {}

void Slider::SetRange(float minValue, float maxValue) {
  // Checked before anything is stored, so a rejected range leaves the slider as it was; Clamp also
  // relies on this order, since std::clamp needs its lower bound not to exceed the upper.
  if (minValue > maxValue) throw std::invalid_argument("slider minimum above its maximum");
  _min = minValue;
  _max = maxValue;
  // Brings the current value into the new range, which notifies listeners if it has to move.
  SetValue(_value);
}

float Slider::Clamp(float value) const {
  value = std::clamp(value, _min, _max);
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  // Comparing after clamping means that dragging on past an end, or within one whole-number step,
  // raises nothing.
  if (clamped == _value) return;
  _value = clamped;
  _onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp(value);
}

float Slider::NormalizedValue() const {
  // An empty range, with both ends equal, reads as 0 instead of dividing by zero.
  return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::FromPointer(const PointerEventData& eventData) {
  if (!_interactable || !GroupsAllowInteraction(*this)) return;
  const ScreenRect& r = eventData.targetRect;
  // The knob's centre travels between the track's rounded ends.
  const float knob = r.height * 0.5f;
  // At least one pixel, so a rectangle no wider than it is tall doesn't divide by zero.
  const float span = std::max(1.0f, r.width - 2 * knob);
  // In a 400 x 40 rectangle the knob radius is 20 and the span 360, so a press 200 pixels from the
  // left gives (200 - 20) / 360 = 0.5.
  const float t = std::clamp((eventData.position.x - r.x - knob) / span, 0.0f, 1.0f);
  SetValue(_min + (_max - _min) * t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  FromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  FromPointer(eventData);
}

void Slider::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  const ScreenRect& r = placement.rect;
  if (!_handleVisible) {
    // A bar: the whole height is the track, filled from the left.
    painter.Fill(r, DrawColor(alpha), r.height * 0.5f);
    // Never narrower than the height, so the rounded ends keep their shape: at 400 x 40, a value
    // of 5% would be 20 wide and is drawn 40 wide. At zero the fill is left out altogether.
    const float w = std::max(r.height, r.width * NormalizedValue());
    if (NormalizedValue() > 0) painter.Fill({r.x, r.y, w, r.height}, DrawColor(_fill, alpha), r.height * 0.5f);
    return;
  }
  const float knob = r.height * 0.5f;
  const float trackHeight = std::max(4.0f, r.height * 0.32f);
  const ScreenRect track{r.x + knob * 0.4f, r.y + (r.height - trackHeight) * 0.5f, r.width - knob * 0.8f, trackHeight};
  painter.Fill(track, DrawColor(alpha), trackHeight * 0.5f);
  // The inverse of FromPointer: half way along a 400 x 40 rectangle puts the centre at 20 + 360 *
  // 0.5 = 200.
  const float cx = r.x + knob + (r.width - 2 * knob) * NormalizedValue();
  const ScreenRect filled{track.x, track.y, std::max(trackHeight, cx - track.x), trackHeight};
  painter.Fill(filled, DrawColor(_interactable ? _fill : Color::Hex(0xB9BFCC), alpha), trackHeight * 0.5f);
  const ScreenRect knobRect{cx - knob, r.y, 2 * knob, 2 * knob};
  painter.Shadow(knobRect.Offset(0, -knob * 0.12f), knob, knob * 0.35f, Color::Hex(0x1F2A44, 0.3f * alpha));
  painter.Fill(knobRect, DrawColor(Color::White(), alpha), knob);
  painter.Fill(knobRect.Inflated(-knob * 0.42f), DrawColor(_interactable ? _fill : Color::Hex(0xB9BFCC), alpha), knob);
}

}  // namespace engine
