#pragma once
/// The look of an on-screen stick: a translucent base ring and a white knob that follows the
/// finger. Put it beside a VariableJoystick; it is also the stick's raycast target.
#include "Engine/UI/Graphic.h"

namespace engine {

/// Draws the VariableJoystick on the same object.
class JoystickGraphic : public Graphic {
 public:
  JoystickGraphic() : Graphic(Color::Hex(0x1F2A44, 0.22f)) {}
  /// Also draws the base where a floating stick rests when no finger holds it.
  void SetShowWhenIdle(bool show) { _showWhenIdle = show; }
  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 private:
  bool _showWhenIdle = true;
};

}  // namespace engine
