#pragma once
/// Puts the knuckle weapon into the model's left hand ("LeftHanditem_Null").
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class CharacterEquipment : public engine::Component {
 public:
  static constexpr const char* WeaponPath = "Equipment/Weapon/WeaponKnuckle";
  static constexpr const char* HandNodeName = "LeftHanditem_Null";

  void Equipment();
  engine::GameObject* Weapon() const { return _weapon.Get(); }

 private:
  engine::Ref<engine::GameObject> _weapon;
};

/// The first active object named `name` at or below `root`, depth first in child order.
engine::Transform* FindActiveDescendant(engine::Transform& root, std::string_view name);

}  // namespace larkmoor
