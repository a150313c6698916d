#include "Engine/Animation/Pose.h"

namespace engine {

PartPose& Pose::Get(std::string_view part) {
  for (auto& entry : _parts) {
    if (entry.name == part) return entry;
  }
  _parts.push_back(PartPose{std::string(part), Quaternion{1, 0, 0, 0}, Vector3{0.0f}});
  return _parts.back();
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
  for (const auto& entry : _parts) {
    if (entry.name == part) return &entry;
  }
  return nullptr;
}

}  // namespace engine
