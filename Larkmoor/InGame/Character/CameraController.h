#pragma once
/// The orbit camera: turns round the player with the stick (degrees per frame), keeps its polar
/// angle within limits, and looks at the player after everything else has moved. When a
/// building, tree or wall stands between the player and where the camera would be, the camera
/// comes in front of it at once, and eases back out once the way is clear.
#include <cstdint>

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

/// How close an obstacle lets the camera stay: the sphere swept from the look-at point towards
/// the camera stops `radius` short of whatever it meets, so the near plane never reaches into it.
struct CameraClearance {
  /// Wider than the near plane's corners are from the camera.
  float radius = 0.3f;
  /// Layers that push the camera in: all but "Ignore Raycast" (2) and the characters' layer (8,
  /// CharacterChanger::CharacterLayer), so people walking past leave the view alone.
  std::uint32_t layerMask = ~((1u << 2) | (1u << 8));
  /// Units per second at which the camera goes back out once nothing is in the way.
  float returnSpeed = 3.0f;
  /// Never closer to the look-at point than this, whatever is in the way.
  float nearest = 0.4f;
};

class CameraController : public engine::Component {
 public:
  void LateUpdate() override;
  void updateDistance(float scroll) { orbit.UpdateDistance(scroll); }  // NOLINT: the game's own name
  /// The distance the camera stands at now: the orbit's, or less while something is in the way.
  float CurrentDistance() const { return _currentDistance; }

  CameraOrbit orbit;          // NOLINT(readability-identifier-naming)
  CameraClearance clearance;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _offsetFromTarget{0.0f};
  engine::Ref<engine::VariableJoystick> _variableJoystick;

 private:
  /// How far from `lookAt` along `direction` the camera may stand for up to `wanted`.
  float ClearDistance(const engine::Vector3& lookAt, const engine::Vector3& direction, float wanted) const;

  float _currentDistance = -1.0f;  // none yet: the first frame takes what is clear
};

}  // namespace larkmoor
