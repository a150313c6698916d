/*
 * Looks names up in a fixed table whose index is the layer number, and reports a failed lookup
 * through the return value instead of throwing.
 */
#include "Engine/Physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 6> BuiltIn = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < BuiltIn.size(); ++i) {
    if (BuiltIn[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(BuiltIn.size())) return "";
  return std::string(BuiltIn[layer]);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    // "Water" and "UI" are layers 4 and 5, so together they give 16 + 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
