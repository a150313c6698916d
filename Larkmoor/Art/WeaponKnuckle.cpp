#include "Larkmoor/Art/WeaponKnuckle.h"

#include <cmath>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {

engine::GameObject* WeaponKnuckle::Build(engine::Transform* parent) {
  auto* weapon = engine::GameObject::Create("WeaponKnuckle", parent);
  weapon->SetTag(Tag);

  // Four finger rings in a row (their holes look forward), a grip bar on the palm side and a
  // stud on each ring's striking face, which points down the arm.
  MeshBatch batch(1);
  constexpr int RingSides = 8;
  constexpr float RingRadius = 0.05f;
  for (int ring = 0; ring < 4; ++ring) {
    const float x = -0.18f + 0.12f * static_cast<float>(ring);
    // Neighbouring rings share metal; different depths keep their faces from fighting.
    const float depth = ring % 2 == 0 ? 0.07f : 0.064f;
    for (int k = 0; k < RingSides; ++k) {
      const float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / static_cast<float>(RingSides);
      const engine::Vector3 at{x + std::cos(a) * RingRadius, std::sin(a) * RingRadius, 0};
      batch.Box(Place(at, {0, 0, a * 57.29578f}), {0.024f, 0.042f, depth},
                k % 2 == 0 ? palette::Brass : palette::BrassLight);
    }
    batch.Sphere(Place({x, -RingRadius - 0.03f, 0}, {0, 0, 0}, {1, 0.8f, 1}), 0.03f, 6, 4, palette::BrassLight);
  }
  batch.Box(Place({0, 0.095f, 0}), {0.42f, 0.05f, 0.075f}, palette::Brass);
  batch.Box(Place({0, 0.066f, 0}), {0.38f, 0.012f, 0.06f}, palette::BrassLight);
  auto material = std::make_shared<engine::Material>("Standard", engine::Color::White());
  material->SetName("Brass");
  weapon->AddComponent<engine::MeshFilter>(batch.Build("WeaponKnuckle", false));
  weapon->AddComponent<engine::MeshRenderer>(material);

  weapon->AddComponent<engine::BoxCollider>(engine::Vector3{0.46f, 0.3f, 0.12f}, engine::Vector3{0, 0.01f, 0}, true);
  weapon->AddComponent<engine::Rigidbody>();
  return weapon;
}

}  // namespace larkmoor
