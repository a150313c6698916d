#pragma once
/// The on-screen stick: a finger pressed inside its area and dragged gives Horizontal and
/// Vertical in -1..1 (zero inside the dead zone, length at most 1, even when the finger leaves
/// the area), back to 0 on release. In a window, WASD and the arrow keys drive the same values
/// while no finger holds the stick.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

/// Where the stick's base sits.
enum class JoystickType : std::int32_t {
  /// At the centre of its area, always.
  Fixed = 0,
  /// Where the finger first touches the area.
  Floating = 1,
  /// Where the finger touches, and dragged along when the finger goes beyond its reach.
  Dynamic = 2,
};

/// A virtual analogue stick; its object needs a RectTransform and a raycast target (its look).
class VariableJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  /// The stick's value: the finger's, else the keyboard's.
  Vector2 Direction() const;

  JoystickType Type() const { return _type; }
  void SetJoystickType(JoystickType type) { _type = type; }
  float DeadZone() const { return _deadZone; }
  /// Deflections shorter than this (0..1) read as zero.
  void SetDeadZone(float deadZone);
  /// Radius of the base in reference units for floating and dynamic sticks (a fixed stick's
  /// base fills its area).
  float BaseRadius() const { return _baseRadius; }
  void SetBaseRadius(float radius) { _baseRadius = radius; }
  bool KeyboardEnabled() const { return _keyboard; }
  void SetKeyboardEnabled(bool enabled) { _keyboard = enabled; }

  bool IsHeld() const { return _held; }
  /// The finger's deflection (what the knob shows), -1..1 on each axis, before the dead zone.
  Vector2 HandleOffset() const { return _handle; }
  /// Where the base is while held, in screen pixels, and its radius in pixels.
  Vector2 HeldCenter() const { return _center; }
  float HeldRadius() const { return _radius; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

 private:
  void Follow(Vector2 position);
  JoystickType _type = JoystickType::Fixed;
  float _deadZone = 0.1f;
  float _baseRadius = 150;
  bool _keyboard = true;
  bool _held = false;
  int _pointerId = -1;
  Vector2 _center{0, 0};
  float _radius = 1;
  Vector2 _handle{0, 0};
};

}  // namespace engine
