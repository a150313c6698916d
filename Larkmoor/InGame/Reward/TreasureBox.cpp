#include "Larkmoor/InGame/Reward/TreasureBox.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Model.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/EventSystem.h"

namespace larkmoor {

bool TreasureBox::IsUnder(engine::Vector2 screen) const {
  if (auto* events = engine::EventSystem::Current(); events && events->Raycast(screen)) return false;
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  engine::RaycastHit hit;
  // Trigger volumes (quest spots, gates, people noticing the player) are invisible: a tap goes
  // through them to the box.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, 200.0f, engine::Physics::DefaultRaycastLayers,
                                engine::QueryTriggerInteraction::Ignore)) {
    return false;
  }
  for (engine::Transform* t = hit.GetTransform(); t; t = t->Parent()) {
    if (t == &GetTransform()) return true;
  }
  return false;
}

void TreasureBox::OnPointerClick() {
  if (treasureBoxDialog) treasureBoxDialog->SetActive(true);
}

void TreasureBox::Update() {
  // A slow bob and turn of the lid's sparkle, so the box catches the eye.
  _age += engine::Time::DeltaTime();
  if (auto* sparkle = GetTransform().Find("Sparkle")) {
    sparkle->SetLocalPosition({0, 1.05f + 0.08f * std::sin(_age * 3.0f), 0});
    sparkle->SetLocalRotation(engine::math::Euler({0, _age * 90.0f, 45}));
  }
  if (engine::Input::GetMouseButtonDown(0)) _pressed = IsUnder(engine::Input::MousePosition());
  if (engine::Input::GetMouseButtonUp(0)) {
    const bool click = _pressed && IsUnder(engine::Input::MousePosition());
    _pressed = false;
    if (click) OnPointerClick();
  }
}

engine::GameObject* TreasureBox::Build(engine::Transform* parent) {
  // The chest and its "Sparkle" come from one baked model, shared by every box the timer leaves.
  engine::ModelPtr model = engine::Resources::Load<engine::Model>(ModelPath);
  if (!model) model = engine::Model::Placeholder({0.95f, 1.1f, 0.66f}, {0, 0.55f, 0});
  auto* box = model->Instantiate(parent, "TreasureBox");
  box->AddComponent<engine::BoxCollider>(engine::Vector3{0.95f, 1.1f, 0.66f}, engine::Vector3{0, 0.55f, 0});
  box->AddComponent<engine::BlobShadow>(0.55f, 0.3f);
  box->AddComponent<TreasureBox>();
  return box;
}

}  // namespace larkmoor
