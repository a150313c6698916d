#include "Larkmoor/InGame/Character/CameraController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/VariableJoystick.h"

namespace larkmoor {

void CameraOrbit::Turn(float x, float y) {
  azimuthalAngle = azimuthalAngle - mouseXSensitivity * x;
  azimuthalAngle = std::fmod(azimuthalAngle, 360.0f);
  if (azimuthalAngle < 0.0f) azimuthalAngle += 360.0f;
  polarAngle = std::clamp(polarAngle + mouseYSensitivity * y, minPolarAngle, maxPolarAngle);
}

void CameraOrbit::UpdateDistance(float scroll) {
  distance = std::clamp(distance - scrollSensitivity * scroll, minDistance, maxDistance);
}

engine::Vector3 CameraOrbit::Position(const engine::Vector3& lookAt) const {
  constexpr float DegreesToRadians = 0.017453292f;
  float theta = polarAngle * DegreesToRadians;
  float phi = azimuthalAngle * DegreesToRadians;
  return lookAt + distance * engine::Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                             std::sin(theta) * std::sin(phi));
}

void CameraController::LateUpdate() {
  float x = 0.0f;
  float y = 0.0f;
  if (auto* stick = _variableJoystick.Get()) {
    x = stick->Horizontal();
    y = stick->Vertical();
  }
  orbit.Turn(x, y);
  auto* target = _target.Get();
  if (!target) return;
  engine::Vector3 lookAt = target->Position() + _offsetFromTarget;
  GetTransform().SetPosition(orbit.Position(lookAt));
  GetTransform().LookAt(lookAt);
}

}  // namespace larkmoor
