/*
 * Moves a character with the stick and adds a small jump: Hop only sets an upward speed, and
 * Update turns it into height, so both share _height and _upSpeed.
 */
#include "Engine/Gallery/GalleryStudent.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/VariableJoystick.h"

namespace engine {
namespace {

constexpr float Gravity = 20;
// Against Gravity this peaks near 6 * 6 / (2 * 20) = 0.9 units after about 0.3 seconds.
constexpr float HopSpeed = 6;
// The gallery's walkable patch, so the student never leaves the camera's view.
constexpr float Reach = 4;

}  // namespace

void GalleryStudent::Hop() {
  if (_height <= 0) _upSpeed = HopSpeed;
}

void GalleryStudent::Update() {
  const float dt = Time::DeltaTime();
  Transform& t = GetTransform();
  Vector3 p = t.Position();
  if (stick) {
    const Vector3 move{stick->Horizontal(), 0, stick->Vertical()};
    if (glm::length(move) > 0) {
      p.x = std::clamp(p.x + move.x * speed * dt, -Reach, Reach);
      p.z = std::clamp(p.z + move.z * speed * dt, -1.0f, Reach * 2);
      t.SetRotation(math::LookRotation(move, t.Rotation()));
    }
  }
  _upSpeed -= Gravity * dt;
  _height = std::max(0.0f, _height + _upSpeed * dt);
  // Without this, falling speed would keep growing while standing.
  if (_height <= 0) _upSpeed = 0;
  t.SetPosition({p.x, _height, p.z});
}

}  // namespace engine
