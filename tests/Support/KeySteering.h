#pragma once
/// Steering a player's body from a test through the movement keys, as a player on a keyboard
/// does: the keys for a stick deflection, and the keys that come closest to a direction on the
/// ground as the main camera sees it (eight directions).
#include <cmath>

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

namespace testsupport {

class KeySteering {
 public:
  KeySteering() = default;
  KeySteering(const KeySteering&) = delete;
  KeySteering& operator=(const KeySteering&) = delete;
  /// A test that ends holding keys lets them go.
  ~KeySteering() { Hold(0, 0); }

  /// Holds the keys for a stick deflection of (x, y), each -1, 0 or 1.
  void Hold(int x, int y) {
    const engine::Key keys[4] = {engine::Key::D, engine::Key::A, engine::Key::W, engine::Key::S};
    const bool want[4] = {x > 0, x<0, y> 0, y < 0};
    for (int i = 0; i < 4; ++i) {
      if (want[i] == _held[i]) continue;
      if (want[i]) engine::Input::SimulateKeyDown(keys[i]);
      if (!want[i]) engine::Input::SimulateKeyUp(keys[i]);
      _held[i] = want[i];
    }
  }

  /// Holds the keys that move the body closest to `direction` on the ground, relative to the
  /// camera as the movement reads the stick; nothing for a direction of no length.
  void Steer(engine::Vector3 direction) {
    direction.y = 0;
    if (glm::length(direction) < 1e-3f) return Hold(0, 0);
    engine::Vector3 forward = engine::Camera::Main()->GetTransform().Forward();
    forward.y = 0;
    forward = glm::normalize(forward);
    const engine::Vector3 right(forward.z, 0, -forward.x);
    const float angle = std::atan2(glm::dot(direction, right), glm::dot(direction, forward));
    const int i = (static_cast<int>(std::lround(angle / 0.7853982f)) + 8) % 8;
    const int xs[] = {0, 1, 1, 1, 0, -1, -1, -1};
    const int ys[] = {1, 1, 0, -1, -1, -1, 0, 1};
    Hold(xs[i], ys[i]);
  }

 private:
  bool _held[4] = {false, false, false, false};
};

}  // namespace testsupport
