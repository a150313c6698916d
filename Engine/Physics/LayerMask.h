#pragma once
/// Layer names and masks. Layers 0..31 with the built-in names "Default", "TransparentFX",
/// "Ignore Raycast", "Water" and "UI"; the rest are numbered by the game.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Turns layer names into layer numbers and masks.
class LayerMask {
 public:
  /// -1 for a name that is not a built-in layer.
  static int NameToLayer(std::string_view name);
  /// "" for a layer without a built-in name.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
