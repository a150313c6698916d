/*
 * Keeps an on/off state and a separate knob position that chases it. Clicks and SetIsOn change the
 * state at once and notify listeners, while Update moves the knob over the following frames and
 * Draw blends position and colour from it. A silent change of state is therefore animated too.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Render/UiPainter.h"

namespace engine {

Toggle::Toggle() : Graphic(Color::Hex(0x5CC3A0)) {}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  // Stored before raising, so a listener that reads IsOn() sees the new state.
  _isOn = on;
  _onValueChanged.Raise(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (_interactable && GroupsAllowInteraction(*this)) SetIsOn(!_isOn);
}

void Toggle::Update() {
  const float target = _isOn ? 1.0f : 0.0f;
  // Eight units per second carries the knob across in an eighth of a second; min and max below
  // stop it exactly on the target.
  const float step = 8 * Time::DeltaTime();
  _knob = _knob < target ? std::min(target, _knob + step) : std::max(target, _knob - step);
}

void Toggle::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  const ScreenRect& r = placement.rect;
  // The switch keeps a 1.8 : 1 pill inside its rectangle, at the right-hand side.
  const float h = std::min(r.height, r.width / 1.8f);
  // A 200 x 60 rectangle gives a pill of 108 x 60, starting 92 pixels from the left.
  const float w = h * 1.8f;
  const ScreenRect pill{r.x + r.width - w, r.y + (r.height - h) * 0.5f, w, h};
  const Color off = Color::Hex(0xC9CED9);
  const Color on = _interactable ? GetColor() : Color::Hex(0xB9BFCC);
  const Color track{off.r + (on.r - off.r) * _knob, off.g + (on.g - off.g) * _knob, off.b + (on.b - off.b) * _knob, 1};
  painter.Fill(pill, DrawColor(track, alpha), h * 0.5f);
  const float inset = h * 0.1f;
  const float d = h - 2 * inset;
  // For a pill of 108 x 60 the inset is 6 and the knob 48 wide, which leaves 108 - 12 - 48 = 48
  // pixels of travel.
  const float kx = pill.x + inset + (w - 2 * inset - d) * _knob;
  const ScreenRect knob{kx, pill.y + inset, d, d};
  painter.Shadow(knob.Offset(0, -d * 0.06f), d * 0.5f, d * 0.2f, Color::Hex(0x1F2A44, 0.25f * alpha));
  painter.Fill(knob, DrawColor(Color::White(), alpha), d * 0.5f);
}

}  // namespace engine
