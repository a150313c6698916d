#pragma once
/// Keeps an interface element over a point of the world (name tags and bars over characters):
/// each LateUpdate, after the cameras moved, it places its pivot at the target's screen point
/// and hides its graphics while the point is behind the camera.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace engine {

/// Follows a world transform on the screen.
class WorldFollower : public Component {
 public:
  Ref<Transform> target;
  /// Added to the target's position before projecting (e.g. above the head).
  Vector3 worldOffset{0, 0, 0};
  /// Whether the point was in front of the camera at the last update.
  bool OnScreen() const { return _onScreen; }

 protected:
  void LateUpdate() override;

 private:
  bool _onScreen = false;
};

}  // namespace engine
