#pragma once
/// The places a warp can take the player: marker objects named "W" + the map id, all direct
/// children of one holder.
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace larkmoor {

/// One place marker; the note says what it is for.
class WarpPoint : public engine::Component {
 public:
  std::string note;  // NOLINT(readability-identifier-naming): a designer's note
};

class WarpPointHolder : public engine::Component {
 public:
  /// "W" followed by the map id in decimal ("W12" for id 12).
  static std::string MarkerName(int mapId) { return "W" + std::to_string(mapId); }
  /// The world position of the holder's direct child named `warpPoint`, or nothing.
  std::optional<engine::Vector3> GetWarpPoint(const std::string& warpPoint) const;
};

}  // namespace larkmoor
