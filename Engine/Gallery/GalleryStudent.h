#pragma once
/// The gallery's student: walks with the on-screen stick (or WASD), turns to face where it
/// walks, and hops when asked.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {

class VariableJoystick;

/// Moves its object on the ground plane.
class GalleryStudent : public Component {
 public:
  Ref<VariableJoystick> stick;
  float speed = 3;
  void Hop();

 protected:
  void Update() override;

 private:
  float _height = 0;
  float _upSpeed = 0;
};

}  // namespace engine
