/*
 * Puts the weapon into the hand of the model now shown; call it again after a model change, as the
 * weapon hangs below the old model's hand.
 */
#include "Larkmoor/InGame/Character/CharacterEquipment.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {

// Depth first, the first match wins. Inactive branches are skipped whole, so a model just switched
// off for removal cannot supply the hand.
engine::Transform* FindActiveDescendant(engine::Transform& root, std::string_view name) {
  if (!root.GetGameObject().ActiveInHierarchy()) return nullptr;
  if (root.Name() == name) return &root;
  for (auto* child : root.Children()) {
    if (auto* found = FindActiveDescendant(*child, name)) return found;
  }
  return nullptr;
}

void CharacterEquipment::Equipment() {
  auto prefab = engine::Resources::Load<engine::Prefab>(WeaponPath);
  if (!prefab) {
    engine::Debug::LogError(std::string("No weapon template at ") + WeaponPath);
    return;
  }
  // Found before the weapon is instantiated, so a model without the node leaves no loose weapon
  // behind.
  engine::Transform* hand = FindActiveDescendant(GetTransform(), HandNodeName);
  if (!hand) {
    engine::Debug::LogError(std::string("The model has no ") + HandNodeName + " to hold the weapon");
    return;
  }
  engine::GameObject* weapon = engine::Instantiate(*prefab);
  weapon->GetTransform().SetPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
  weapon->GetTransform().SetParent(hand);
  // Set after parenting, so the values are relative to the hand: at its origin, at 0.3 scale.
  weapon->GetTransform().SetLocalPosition(engine::Vector3(0.0f));
  weapon->GetTransform().SetLocalScale(engine::Vector3(0.3f));
  _weapon = weapon;
}

}  // namespace larkmoor
