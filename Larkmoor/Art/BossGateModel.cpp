#include "Larkmoor/Art/BossGateModel.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {
// Named apart so that the helpers of the art files never meet in a batch of sources.
namespace boss_gate_art {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color Stone = Color::Hex(0x6B5690);
constexpr Color StoneDeep = Color::Hex(0x4A3A6B);
constexpr Color Glow = Color::Hex(0xE7D2FF);

void Draw(engine::GameObject& object, const MeshBatch& batch, const char* shader, const char* name) {
  auto material = std::make_shared<engine::Material>(shader, Color::White());
  material->SetName(name);
  object.AddComponent<engine::MeshFilter>(batch.Build(name, false));
  object.AddComponent<engine::MeshRenderer>(material);
}

}  // namespace
}  // namespace boss_gate_art

engine::GameObject* BuildBossGateModel(engine::Transform* parent) {
  using namespace boss_gate_art;
  auto* model = engine::GameObject::Create("BossGateModel", parent);
  const float w = BossGateModel::HalfWidth;
  MeshBatch stone(1);
  for (float side : {-1.0f, 1.0f}) {
    stone.Box(Place({side * w, 0.2f, 0}), {1.1f, 0.4f, 1.1f}, StoneDeep);
    stone.Cylinder(Place({side * w, 2.2f, 0}, {0, 45, 0}), 0.48f, 0.42f, 3.6f, 6, Stone);
    stone.Box(Place({side * w, 4.1f, 0}), {1.0f, 0.3f, 1.0f}, StoneDeep);
    stone.Sphere(Place({side * w, 4.75f, 0}, {0, 0, 0}, {0.45f, 1.0f, 0.45f}), 0.5f, 5, 3, palette::Lilac);
  }
  // The arch: blocks along a half circle over the pillars.
  for (int k = 0; k <= 6; ++k) {
    const float a = 3.14159265f * static_cast<float>(k) / 6.0f;
    const Vector3 at(std::cos(a) * w, 4.3f + std::sin(a) * 1.1f, 0);
    stone.Box(Place(at, {0, 0, a * 57.29578f - 90.0f}), {0.7f, 0.5f, 0.8f}, k % 2 == 0 ? Stone : StoneDeep);
  }
  stone.Cylinder(Place({0, 0.04f, -1.6f}), 1.7f, 1.7f, 0.08f, 20, StoneDeep);
  stone.Cylinder(Place({0, 0.06f, -1.6f}), 1.45f, 1.45f, 0.08f, 20, Glow);
  stone.Cylinder(Place({0, 0.08f, -1.6f}), 1.3f, 1.3f, 0.08f, 20, Stone);
  Draw(*model, stone, "Standard", "BossGateStone");

  // The portal: rings from a pale rim to a deep middle, a little apart so none fight.
  auto* portal = engine::GameObject::Create("Portal", &model->GetTransform());
  portal->GetTransform().SetLocalPosition({0, 2.5f, 0});
  MeshBatch rings(1);
  const Color colors[] = {Color::Hex(0xF3C6F0), Color::Hex(0xC68BE8), Color::Hex(0x8E5BD0), Color::Hex(0x5B3C88),
                          Color::Hex(0x2E1F4F)};
  for (int i = 0; i < 5; ++i) {
    const float radius = 1.35f - 0.26f * static_cast<float>(i);
    const float depth = 0.02f * static_cast<float>(i);
    rings.Cylinder(Place({0, 0, -depth}, {90, 0, 15.0f * static_cast<float>(i)}, {1.0f, 1.0f, 1.35f}), radius, radius,
                   0.04f, 9, colors[i]);
  }
  Draw(*portal, rings, "Unlit", "BossGatePortal");
  portal->AddComponent<PortalSwirl>();
  return model;
}

void PortalSwirl::Update() {
  auto& transform = GetTransform();
  const float turn = 25.0f * static_cast<float>(engine::Time::ElapsedTime());
  transform.SetLocalEulerAngles({0, 0, std::fmod(turn, 360.0f)});
}

}  // namespace larkmoor
