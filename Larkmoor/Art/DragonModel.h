#pragma once
/// The dragon of the other world: a low-poly model of named parts in dusk purples (a body on
/// four legs, a long neck and horned head with a jaw that opens, two membrane wings and a
/// three-piece tail with a spade), so the dragon's clips can swing each part about its joint.
/// Its origin is on the ground under the body, and it faces +Z. The model is the baked
/// "Models/Otherworld/Dragon".
#include <array>

#include "Engine/Core/GameObject.h"

namespace larkmoor {

/// Names of the dragon's parts, parents before children.
struct DragonRig {
  static constexpr const char* Body = "Body";
  static constexpr const char* Neck = "Neck";
  static constexpr const char* Head = "Head";
  static constexpr const char* Jaw = "Jaw";
  static constexpr const char* WingL = "WingL";
  static constexpr const char* WingR = "WingR";
  static constexpr const char* Tail = "Tail";
  static constexpr const char* Tail2 = "Tail2";
  static constexpr const char* Tail3 = "Tail3";
  static constexpr const char* LegFL = "LegFL";
  static constexpr const char* LegFR = "LegFR";
  static constexpr const char* LegBL = "LegBL";
  static constexpr const char* LegBR = "LegBR";
  static constexpr std::array<const char*, 13> Parts = {Body,  Neck,  Head,  Jaw,   WingL, WingR, Tail,
                                                        Tail2, Tail3, LegFL, LegFR, LegBL, LegBR};
};

inline constexpr const char* DragonModelPath = "Models/Otherworld/Dragon";

/// Builds the dragon model under `parent`, named "DragonModel" (a magenta box, logged, when its
/// file cannot be read).
engine::GameObject* BuildDragonModel(engine::Transform* parent);

}  // namespace larkmoor
