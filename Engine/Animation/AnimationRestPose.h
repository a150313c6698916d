#pragma once
/// The local pose a model part had before any animation moved it. Added to a part the first
/// time an animation component binds it, so that every component (a model can carry several)
/// animates from the same rest pose.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

/// A model part's pose before animation.
class AnimationRestPose : public Component {
 public:
  AnimationRestPose(const Quaternion& rotation, const Vector3& position) : _rotation(rotation), _position(position) {}
  const Quaternion& Rotation() const { return _rotation; }
  const Vector3& Position() const { return _position; }

 private:
  Quaternion _rotation;
  Vector3 _position;
};

}  // namespace engine
