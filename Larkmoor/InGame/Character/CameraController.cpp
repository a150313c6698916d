/*
 * Places the camera on a sphere round the target and shortens its distance when something blocks
 * the line. Each LateUpdate turns the orbit by the stick, works out the wanted position, sweeps a
 * sphere from the look-at point towards it and moves the camera along that line.
 * `_currentDistance` carries over between frames, which makes the way back out gradual.
 */
#include "Larkmoor/InGame/Character/CameraController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/Physics/Physics.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"

namespace larkmoor {

// CameraClearance writes its mask with the bare numbers 2 and 8, so these checks stop the build if
// either layer is renumbered without it.
static_assert(CharacterChanger::CharacterLayer == 8, "the camera's clearance mask leaves the characters' layer out");
static_assert(engine::Physics::IgnoreRaycastLayer == 2, "and the Ignore Raycast layer");

// At azimuth 2 with sensitivity 5, x = 1 gives -3, which fmod keeps negative; adding 360 makes it
// 357.
void CameraOrbit::Turn(float x, float y) {
  azimuthalAngle = azimuthalAngle - mouseXSensitivity * x;
  azimuthalAngle = std::fmod(azimuthalAngle, 360.0f);
  if (azimuthalAngle < 0.0f) azimuthalAngle += 360.0f;
  polarAngle = std::clamp(polarAngle + mouseYSensitivity * y, minPolarAngle, maxPolarAngle);
}

void CameraOrbit::UpdateDistance(float scroll) {
  distance = std::clamp(distance - scrollSensitivity * scroll, minDistance, maxDistance);
}

// The polar angle is measured from straight up. Distance 4 with both angles at 45 gives an offset
// of about (2, 2.83, 2).
engine::Vector3 CameraOrbit::Position(const engine::Vector3& lookAt) const {
  constexpr float DegreesToRadians = 0.017453292f;
  float theta = polarAngle * DegreesToRadians;
  float phi = azimuthalAngle * DegreesToRadians;
  return lookAt +
         distance * engine::Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
}

float CameraController::ClearDistance(const engine::Vector3& lookAt, const engine::Vector3& direction,
                                      float wanted) const {
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(lookAt, clearance.radius, direction, hit, wanted, clearance.layerMask,
                                   engine::QueryTriggerInteraction::Ignore)) {
    return wanted;
  }
  // The lower bound is capped by `wanted` because std::clamp needs low <= high: with `wanted` 0.2
  // and `nearest` 0.4 both bounds become 0.2.
  return std::clamp(hit.distance, std::min(clearance.nearest, wanted), wanted);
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
  const engine::Vector3 lookAt = target->Position() + _offsetFromTarget;
  const engine::Vector3 outwards = orbit.Position(lookAt) - lookAt;
  const float wanted = glm::length(outwards);
  // Avoids dividing by a length near zero; written as a negation so that NaN ends here too.
  if (!(wanted > 1e-4f)) {
    GetTransform().SetPosition(lookAt);
    return;
  }
  const engine::Vector3 direction = outwards / wanted;
  const float clear = ClearDistance(lookAt, direction, wanted);
  // In at once, so nothing ever stands in front of the player; out gently, so the view does not
  // jump each time the player steps past a corner.
  if (_currentDistance < 0.0f || clear <= _currentDistance) {
    _currentDistance = clear;
  } else {
    // From 2 towards a clear 4, at speed 3 and a frame of 0.02 s, the camera moves to 2.06; the
    // min stops it from overshooting.
    _currentDistance = std::min(clear, _currentDistance + clearance.returnSpeed * engine::Time::DeltaTime());
  }
  GetTransform().SetPosition(lookAt + direction * _currentDistance);
  GetTransform().LookAt(lookAt);
}

}  // namespace larkmoor
