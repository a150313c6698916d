/*
 * Builds the weapon object from its baked model, or from a plain box if loading fails, then adds
 * tag, trigger and body.
 */
#include "Larkmoor/Art/WeaponKnuckle.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/GltfModel.h"

namespace larkmoor {

engine::GameObject* WeaponKnuckle::Build(engine::Transform* parent) {
  auto model = engine::LoadModel(ModelPath);
  if (!model) model = engine::Model::Placeholder({0.42f, 0.2f, 0.08f}, {0, 0, 0});
  engine::GameObject* weapon = model->Instantiate(parent, "WeaponKnuckle");
  weapon->SetTag(Tag);
  // The trigger box is slightly larger than the placeholder on each axis, for instance 0.46
  // against 0.42 wide.
  weapon->AddComponent<engine::BoxCollider>(engine::Vector3{0.46f, 0.3f, 0.12f}, engine::Vector3{0, 0.01f, 0}, true);
  weapon->AddComponent<engine::Rigidbody>();
  return weapon;
}

}  // namespace larkmoor
