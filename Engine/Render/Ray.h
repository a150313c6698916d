#pragma once
/// A half-line from an origin along a direction: what a camera casts through a screen point.
#include "Engine/Core/Math.h"

namespace engine {

/// Origin plus a unit direction.
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
