#pragma once
/// The player's weapon: a small brass knuckle that the equipment hangs in the left hand. It is
/// tagged "Attack" and carries a trigger, which is how the enemy knows it was hit.
#include "Engine/Core/GameObject.h"

namespace larkmoor {

/// Builds the knuckle prefab.
class WeaponKnuckle {
 public:
  static constexpr const char* Path = "Equipment/Weapon/WeaponKnuckle";
  /// Its baked model: four brass finger rings, a grip bar and studs.
  static constexpr const char* ModelPath = "Models/Equipment/WeaponKnuckle";
  static constexpr const char* Tag = "Attack";
  /// The knuckle under `parent`, sized for the hand node at a local scale of 0.3.
  static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace larkmoor
