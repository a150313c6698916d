/*
 * Looks a marker up by exact name among the holder's direct children; with duplicate names the
 * first one wins.
 */
#include "Larkmoor/InGame/Warp/WarpPoint.h"

#include "Engine/Core/GameObject.h"

namespace larkmoor {

std::optional<engine::Vector3> WarpPointHolder::GetWarpPoint(const std::string& warpPoint) const {
  for (engine::Transform* child : GetTransform().Children()) {
    if (child->GetGameObject().Name() == warpPoint) return child->Position();
  }
  return std::nullopt;
}

}  // namespace larkmoor
