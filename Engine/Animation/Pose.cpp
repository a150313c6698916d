/*
 * Builds up one moment's part offsets in a list searched by name; a setter creates the part's
 * entry on first use, leaving the other value at no offset.
 */
#include "Engine/Animation/Pose.h"

namespace engine {

PartPose& Pose::Get(std::string_view part) {
  for (std::size_t i = 0; i < _count; ++i) {
    if (_parts[i].name == part) return _parts[i];
  }
  // Entries from _count on are leftovers of a cleared pose, so the vector grows only when none
  // remains: with 11 stored and _count at 4, a new part reuses _parts[4].
  if (_count == _parts.size()) _parts.emplace_back();
  PartPose& entry = _parts[_count++];
  entry.name.assign(part);  // into the room an earlier pose's name left
  entry.rotation = Quaternion{1, 0, 0, 0};
  entry.position = Vector3{0.0f};
  return entry;
}

void Pose::SetRotation(std::string_view part, const Quaternion& rotation) {
  Get(part).rotation = rotation;
}

void Pose::SetRotation(std::string_view part, const Vector3& eulerDegrees) {
  Get(part).rotation = math::Euler(eulerDegrees);
}

void Pose::SetPosition(std::string_view part, const Vector3& offset) {
  Get(part).position = offset;
}

const PartPose* Pose::Find(std::string_view part) const {
  for (const PartPose& entry : Parts()) {
    if (entry.name == part) return &entry;
  }
  return nullptr;
}

}  // namespace engine
