#include "Engine/Input/VariableJoystick.h"

#include <algorithm>

#include "Engine/Input/Input.h"

namespace engine {

void VariableJoystick::SetDeadZone(float deadZone) {
  _deadZone = std::clamp(deadZone, 0.0f, 1.0f);
}

Vector2 VariableJoystick::Direction() const {
  if (_held) {
    const float length = glm::length(_handle);
    return length <= _deadZone ? Vector2{0, 0} : _handle;
  }
  if (!_keyboard || !IsActiveAndEnabled()) return {0, 0};
  Vector2 keys{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
  const float length = glm::length(keys);
  // Diagonals are as fast as straight moves, as they are with a finger.
  return length > 1 ? keys / length : keys;
}

void VariableJoystick::OnPointerDown(PointerEventData& eventData) {
  // A second finger does not steal a stick that is already held.
  if (_held && eventData.pointerId != _pointerId) return;
  _held = true;
  _pointerId = eventData.pointerId;
  const ScreenRect& area = eventData.targetRect;
  if (_type == JoystickType::Fixed) {
    _center = area.Center();
    _radius = std::max(1.0f, std::min(area.width, area.height) * 0.5f);
  } else {
    _center = eventData.position;
    _radius = std::max(1.0f, _baseRadius * eventData.targetScale);
  }
  Follow(eventData.position);
}

void VariableJoystick::OnDrag(PointerEventData& eventData) {
  if (!_held || eventData.pointerId != _pointerId) return;
  Follow(eventData.position);
}

void VariableJoystick::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId != _pointerId) return;
  _held = false;
  _pointerId = -1;
  _handle = {0, 0};
}

void VariableJoystick::OnDisable() {
  _held = false;
  _pointerId = -1;
  _handle = {0, 0};
}

void VariableJoystick::Follow(Vector2 position) {
  Vector2 offset = (position - _center) / _radius;
  const float length = glm::length(offset);
  if (length > 1) {
    // A dynamic base follows the finger so the stick stays under it.
    if (_type == JoystickType::Dynamic) _center += (offset / length) * (length - 1) * _radius;
    offset /= length;
  }
  _handle = offset;
}

}  // namespace engine
