#pragma once
/// Where the named parts of a model go at one moment of a clip: a rotation and a position
/// offset per part, both relative to the part's rest pose (so a clip fits any model whose parts
/// carry the same names).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

/// One part's offset from its rest pose.
struct PartPose {
  std::string name;
  Quaternion rotation{1, 0, 0, 0};
  Vector3 position{0.0f};
};

/// Offsets of named parts at one moment.
class Pose {
 public:
  /// Rotation after the rest rotation, in the part's parent space.
  void SetRotation(std::string_view part, const Quaternion& rotation);
  /// Same, from Euler angles in degrees (about Z, then X, then Y).
  void SetRotation(std::string_view part, const Vector3& eulerDegrees);
  /// Added to the rest position.
  void SetPosition(std::string_view part, const Vector3& offset);
  const PartPose* Find(std::string_view part) const;
  std::span<const PartPose> Parts() const { return {_parts.data(), _count}; }
  /// Forgets every part; their storage stays for the next pose (a pose a frame costs nothing).
  void Clear() { _count = 0; }
  /// Room for `parts` parts, so that a pose of that many allocates nothing.
  void Reserve(std::size_t parts) {
    if (_parts.size() < parts) _parts.resize(parts);
  }

 private:
  PartPose& Get(std::string_view part);
  std::vector<PartPose> _parts;  // the first _count are this pose's
  std::size_t _count = 0;
};

}  // namespace engine
