/*
 * Reads the stick component on its own object at each draw and paints ring, knob shadow, knob and
 * centre in that order, later layers covering earlier ones.
 */
#include "Engine/UI/JoystickGraphic.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Render/UiPainter.h"

namespace engine {

void JoystickGraphic::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  auto* stick = GetComponent<VariableJoystick>();
  if (stick == nullptr) return;
  const ScreenRect& area = placement.rect;
  Vector2 center = area.Center();
  float radius = std::min(area.width, area.height) * 0.5f;
  // For the other types the rectangle does not set the size; the base radius in reference units
  // does.
  if (stick->Type() != JoystickType::Fixed) radius = stick->BaseRadius() * placement.scale;
  if (stick->IsHeld()) {
    // Held values replace the resting ones unscaled, as they are already in screen pixels.
    center = stick->HeldCenter();
    radius = stick->HeldRadius();
  } else if (!_showWhenIdle && stick->Type() != JoystickType::Fixed) {
    return;
  }
  const ScreenRect base{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  painter.Fill(base, DrawColor(alpha), radius);
  painter.Fill(base,
               ShapeStyle{DrawColor(Color::Hex(0xFFFFFF, 0.7f), alpha), DrawColor(Color::Hex(0xFFFFFF, 0.7f), alpha),
                          radius, 1.0f, std::max(2.0f, radius * 0.05f)});
  const float knob = radius * 0.42f;
  // With radius 100 the knob is 42, so an offset of length 1 moves it 74.8 and its edge passes the
  // ring by 16.8.
  const Vector2 k = center + stick->HandleOffset() * (radius - knob * 0.6f);
  const ScreenRect knobRect{k.x - knob, k.y - knob, 2 * knob, 2 * knob};
  painter.Shadow(knobRect.Offset(0, -knob * 0.1f), knob, knob * 0.35f, Color::Hex(0x1F2A44, 0.3f * alpha));
  painter.Fill(knobRect, DrawColor(Color::White(), alpha), knob);
  painter.Fill(knobRect.Inflated(-knob * 0.55f), DrawColor(Color::Hex(0xFF6F61, 0.9f), alpha), knob);
}

}  // namespace engine
