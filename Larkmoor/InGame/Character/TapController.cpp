/*
 * Turns a press into an event and a short-lived marker in the world. TapController filters the
 * press, raises the event and then places the marker, which from there on ages in its own Update
 * and destroys its object. Build makes a marker ready for this.
 */
#include "Larkmoor/InGame/Character/TapController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/PointOverUGUIChecker.h"

namespace larkmoor {
namespace {
constexpr float EffectLife = 0.45f;
}

void TapController::CreateEffect() {
  auto* camera = _camera.Get();
  // Without a camera or a template only the marker is missing: Update has already raised the event
  // through OnTap.
  if (!camera || !tapEffect) return;
  engine::Vector2 pointer = engine::Input::MousePosition();
  engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 10.0f});
  engine::GameObject* effect = engine::Instantiate(tapEffect);
  effect->GetTransform().SetPositionAndRotation(world, engine::math::Identity());
  effect->SetActive(true);
}

void TapController::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  if (_pointOverUGUIChecker && engine::Input::TouchCount() > 0 && _pointOverUGUIChecker->IsPointerOverUGUI()) return;
  OnTap();
  CreateEffect();
}

void TapEffect::Update() {
  _age += engine::Time::DeltaTime();
  // Runs from 0 to 1 over the effect's life. At 0.225 seconds it is 0.5, which gives a scale of
  // 0.4 and an alpha of 0.5.
  float t = _age / EffectLife;
  GetTransform().SetLocalScale(engine::Vector3(0.15f + 0.5f * t));
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
    for (auto& material : renderer->Materials()) {
      engine::Color color = material->GetColor();
      color.a = 1.0f - t;
      material->SetColor(color);
    }
  }
  if (_age >= EffectLife) engine::Object::Destroy(&GetGameObject());
}

engine::GameObject* TapEffect::Build(engine::Transform* parent) {
  auto model = engine::LoadModel("Models/Effects/TapMarker");
  // The placeholder stands in when the model cannot be loaded, so there is still something to
  // instantiate.
  if (!model) model = engine::Model::Placeholder();
  engine::GameObject* effect = model->Instantiate(parent, "TapEffect");
  // Its own materials: the effect fades them out.
  for (auto* renderer : effect->GetComponentsInChildren<engine::MeshRenderer>()) {
    std::vector<engine::MaterialPtr> own;
    // Copies the material itself; copying only the pointer would leave it shared, and fading one
    // effect would fade the others.
    for (const auto& material : renderer->Materials()) own.push_back(std::make_shared<engine::Material>(*material));
    renderer->SetMaterials(std::move(own));
  }
  effect->AddComponent<TapEffect>();
  return effect;
}

}  // namespace larkmoor
