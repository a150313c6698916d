#include "Larkmoor/InGame/Reward/TreasureBox.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UiTheme.h"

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
  using engine::Color;
  auto* box = engine::GameObject::Create("TreasureBox", parent);
  auto mesh = std::make_shared<engine::Mesh>("TreasureBox");
  const Color wood = Color::Hex(0xB86B3C), woodDark = Color::Hex(0x8E4F2B), gold = engine::UiTheme::Sun;
  engine::PrimitiveMesh::AddBox(*mesh, {0, 0.28f, 0}, {0.9f, 0.56f, 0.6f}, wood);
  engine::PrimitiveMesh::AddBox(*mesh, {0, 0.66f, 0}, {0.94f, 0.22f, 0.64f}, woodDark);
  engine::PrimitiveMesh::AddBox(*mesh, {0, 0.82f, 0}, {0.86f, 0.12f, 0.5f}, woodDark);
  for (float x : {-0.3f, 0.3f}) engine::PrimitiveMesh::AddBox(*mesh, {x, 0.45f, 0}, {0.08f, 0.8f, 0.68f}, gold);
  engine::PrimitiveMesh::AddBox(*mesh, {0, 0.56f, -0.33f}, {0.16f, 0.2f, 0.06f}, gold);
  box->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  box->AddComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(Color::White()));
  box->AddComponent<engine::BoxCollider>(engine::Vector3{0.95f, 1.1f, 0.66f}, engine::Vector3{0, 0.55f, 0});
  box->AddComponent<engine::BlobShadow>(0.55f, 0.3f);

  auto* sparkle = engine::GameObject::Create("Sparkle", &box->GetTransform());
  sparkle->AddComponent<engine::MeshFilter>()->SetMesh(engine::PrimitiveMesh::Box({0.16f, 0.16f, 0.16f}));
  Color glow = gold;
  sparkle->AddComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(glow, "Unlit"));
  box->AddComponent<TreasureBox>();
  return box;
}

}  // namespace larkmoor
