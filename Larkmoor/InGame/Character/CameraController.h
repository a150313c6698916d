#pragma once
/// The orbit camera: turns round the player with the stick (degrees per frame), keeps its polar
/// angle within limits, and looks at the player after everything else has moved.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {
class VariableJoystick;
}

namespace larkmoor {

/// The orbit's angles and distance, and one step of it (kept apart from the component so the
/// limits are plain to test).
struct CameraOrbit {
  float distance = 4.0f;
  float polarAngle = 45.0f;
  float azimuthalAngle = 45.0f;
  float minDistance = 1.0f;
  float maxDistance = 7.0f;
  float minPolarAngle = 5.0f;
  float maxPolarAngle = 75.0f;
  float mouseXSensitivity = 5.0f;
  float mouseYSensitivity = 5.0f;
  float scrollSensitivity = 5.0f;

  /// Azimuth wraps into [0, 360); polar clamps to its limits.
  void Turn(float x, float y);
  void UpdateDistance(float scroll);
  /// Where the camera stands for look-at point `lookAt`.
  engine::Vector3 Position(const engine::Vector3& lookAt) const;
};

class CameraController : public engine::Component {
 public:
  void LateUpdate() override;
  void updateDistance(float scroll) { orbit.UpdateDistance(scroll); }  // NOLINT: the game's own name

  CameraOrbit orbit;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _offsetFromTarget{0.0f};
  engine::Ref<engine::VariableJoystick> _variableJoystick;
};

}  // namespace larkmoor
