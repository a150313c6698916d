#include "Larkmoor/Art/Arena.h"

#include <cmath>
#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Larkmoor/Art/ArtPalette.h"
#include "Larkmoor/Art/MeshBatch.h"

namespace larkmoor {
// Named apart so that the helpers of the art files never meet in a batch of sources.
namespace arena_art {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float Tau = 6.2831853f;
constexpr Color Stone = Color::Hex(0x7C6898);
constexpr Color StoneLight = Color::Hex(0x917DAD);
constexpr Color StoneDeep = Color::Hex(0x5F4E7E);
constexpr Color Cliff = Color::Hex(0x3A2D58);
constexpr Color Rune = Color::Hex(0xE7D2FF);
constexpr Color Crystal = Color::Hex(0x9EE6F0);
constexpr Color CrystalPink = Color::Hex(0xF3A6D8);
constexpr Color Peak = Color::Hex(0x3B2A5E);
constexpr Color PeakFar = Color::Hex(0x55407E);

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

/// The sky from the horizon (band 0) to the top, in bands of colour.
void SkyDome(MeshBatch& b, float radius) {
  constexpr int Bands = 14;
  constexpr int Sides = 28;
  const Color stops[] = {Color::Hex(0xF6B48A), Color::Hex(0xE58A9E), Color::Hex(0xA55D9E), Color::Hex(0x5B3C88),
                         Color::Hex(0x2E1F4F)};
  auto at = [&](int band, int side) {
    const float up = 1.5707963f * static_cast<float>(band) / Bands;
    const float around = Tau * static_cast<float>(side) / Sides;
    return Vector3(std::cos(up) * std::sin(around), std::sin(up), std::cos(up) * std::cos(around)) * radius;
  };
  for (int band = -1; band < Bands; ++band) {
    const float t = std::clamp(static_cast<float>(band) / (Bands - 1), 0.0f, 1.0f) * 4.0f;
    const int stop = std::min(3, static_cast<int>(t));
    const Color color = Mix(stops[stop], stops[stop + 1], t - static_cast<float>(stop));
    for (int side = 0; side < Sides; ++side) {
      // Seen from inside: wound so the inner face is the front.
      const Vector3 low0 = band < 0 ? at(0, side) - Vector3(0, radius * 0.3f, 0) : at(band, side);
      const Vector3 low1 = band < 0 ? at(0, side + 1) - Vector3(0, radius * 0.3f, 0) : at(band, side + 1);
      const Vector3 high0 = band < 0 ? at(0, side) : at(band + 1, side);
      const Vector3 high1 = band < 0 ? at(0, side + 1) : at(band + 1, side + 1);
      b.Triangle(low0, high1, low1, color);
      b.Triangle(low0, high0, high1, color);
    }
  }
}

void Peaks(MeshBatch& b) {
  for (int i = 0; i < 22; ++i) {
    const float around = Tau * (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) / 22.0f;
    const float distance = 52.0f + 7.0f * static_cast<float>(i % 4);
    const float height = 9.0f + 6.0f * static_cast<float>((i * 7) % 5);
    const Vector3 at(std::sin(around) * distance, -6.0f + height * 0.5f, std::cos(around) * distance);
    b.Cylinder(Place(at, {0, 20.0f * static_cast<float>(i), 0}), 6.0f + static_cast<float>(i % 3), 0.4f, height, 5,
               i % 2 == 0 ? Peak : PeakFar);
  }
}

void Floor(MeshBatch& b) {
  const float r = ArenaLayout::Radius;
  b.Cylinder(Place({0, -0.15f, 0}), r, r, 0.3f, 40, Stone);
  b.Cylinder(Place({0, -3.6f, 0}), r * 0.78f, r * 0.98f, 6.6f, 20, Cliff);
  b.Cylinder(Place({0, -8.0f, 0}), r * 0.3f, r * 0.78f, 2.4f, 14, StoneDeep);
  // Paving rings and a rune circle the dragon stands in.
  b.Cylinder(Place({0, 0.02f, 0}), r - 1.2f, r - 1.2f, 0.04f, 40, StoneLight);
  b.Cylinder(Place({0, 0.04f, 0}), r - 1.6f, r - 1.6f, 0.04f, 40, Stone);
  b.Cylinder(Place({0, 0.06f, 4}), 6.2f, 6.2f, 0.04f, 36, Rune);
  b.Cylinder(Place({0, 0.08f, 4}), 5.9f, 5.9f, 0.04f, 36, Stone);
  for (int i = 0; i < 6; ++i) {
    const float a = Tau * static_cast<float>(i) / 6.0f;
    const float a2 = Tau * static_cast<float>(i + 2) / 6.0f;
    const Vector3 p(std::sin(a) * 5.6f, 0.11f, 4 + std::cos(a) * 5.6f);
    const Vector3 q(std::sin(a2) * 5.6f, 0.11f, 4 + std::cos(a2) * 5.6f);
    const Vector3 side = glm::normalize(glm::cross(q - p, Vector3(0, 1, 0))) * 0.09f;
    b.Quad(p - side, p + side, q + side, q - side, Rune);
  }
  // Flag stones scattered over the floor.
  for (int i = 0; i < 26; ++i) {
    const float a = Tau * static_cast<float>(i) / 26.0f + 0.2f * static_cast<float>(i % 3);
    const float d = 8.0f + 5.0f * static_cast<float>((i * 5) % 7) / 7.0f;
    b.Box(Place({std::sin(a) * d, 0.07f, std::cos(a) * d}, {0, a * 57.3f, 0}), {1.3f, 0.06f, 0.9f},
          i % 2 == 0 ? StoneLight : StoneDeep);
  }
}

void Pillars(MeshBatch& stone, MeshBatch& glow) {
  for (int i = 0; i < 8; ++i) {
    const float a = Tau * (static_cast<float>(i) + 0.5f) / 8.0f;
    const Vector3 at(std::sin(a) * 14.2f, 0, std::cos(a) * 14.2f);
    const float height = 3.2f + 0.8f * static_cast<float>(i % 3);
    stone.Cylinder(Place(at + Vector3(0, 0.25f, 0)), 0.9f, 0.85f, 0.5f, 7, StoneDeep);
    stone.Cylinder(Place(at + Vector3(0, 0.5f + height * 0.5f, 0), {0, a * 57.3f, 0}), 0.55f, 0.45f, height, 6,
                   StoneLight);
    const Color tint = i % 2 == 0 ? Crystal : CrystalPink;
    glow.Sphere(Place(at + Vector3(0, 1.3f + height, 0), {0, a * 57.3f, 0}, {0.55f, 1.3f, 0.55f}), 0.6f, 5, 3, tint);
  }
}

void FloatingRocks(MeshBatch& b, MeshBatch& glow) {
  for (int i = 0; i < 9; ++i) {
    const float a = Tau * static_cast<float>(i) / 9.0f + 0.3f;
    const float d = 22.0f + 4.0f * static_cast<float>(i % 3);
    const Vector3 at(std::sin(a) * d, 2.0f + 2.5f * static_cast<float>((i * 3) % 4), std::cos(a) * d);
    const float size = 1.0f + 0.5f * static_cast<float>(i % 3);
    b.Cylinder(Place(at, {0, a * 57.3f, 180}), size, size * 0.2f, size * 1.6f, 5, Cliff);
    b.Cylinder(Place(at + Vector3(0, size * 0.85f, 0)), size, size, 0.1f, 5, StoneLight);
    glow.Sphere(Place(at + Vector3(0, size * 0.9f + 0.4f, 0), {0, 0, 0}, {0.3f, 0.7f, 0.3f}), 0.6f, 4, 2,
                i % 2 == 0 ? CrystalPink : Crystal);
  }
}

void Draw(engine::GameObject& arena, const char* name, const MeshBatch& batch, const std::string& shader) {
  auto* part = engine::GameObject::Create(name, &arena.GetTransform());
  auto material = std::make_shared<engine::Material>(shader, Color::White());
  material->SetName(name);
  part->AddComponent<engine::MeshFilter>(batch.Build(name, false));
  part->AddComponent<engine::MeshRenderer>(material);
}

}  // namespace
}  // namespace arena_art

engine::GameObject* BuildArena(engine::Transform* parent) {
  using namespace arena_art;
  auto* arena = engine::GameObject::Create("Arena", parent);
  MeshBatch sky(1), peaks(1), floor(1), stone(1), glow(1);
  SkyDome(sky, 80.0f);
  sky.Sphere(Place({-14, 7, 76}), 6.5f, 14, 8, Color::Hex(0xFFD9A0));
  sky.Sphere(Place({-14, 7, 77}), 9.0f, 14, 8, Color::Hex(0xF9C29A));
  Peaks(peaks);
  Floor(floor);
  Pillars(stone, glow);
  FloatingRocks(stone, glow);
  Draw(*arena, "ArenaSky", sky, "Unlit");
  Draw(*arena, "ArenaPeaks", peaks, "Standard");
  Draw(*arena, "ArenaFloor", floor, "Standard");
  Draw(*arena, "ArenaStones", stone, "Standard");
  Draw(*arena, "ArenaCrystals", glow, "Unlit");

  auto* ground = engine::GameObject::Create("Ground", &arena->GetTransform());
  ground->GetTransform().SetLocalPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>(Vector3{2 * ArenaLayout::Radius, 1.0f, 2 * ArenaLayout::Radius})
      ->SetNavigationStatic(true);
  // The rim: sixteen walls a step inside the edge (and round each pillar).
  auto* rim = engine::GameObject::Create("Rim", &arena->GetTransform());
  for (int i = 0; i < 16; ++i) {
    const float a = Tau * static_cast<float>(i) / 16.0f;
    auto* wall = engine::GameObject::Create("RimWall", &rim->GetTransform());
    wall->GetTransform().SetLocalPosition({std::sin(a) * 15.2f, 1.5f, std::cos(a) * 15.2f});
    wall->GetTransform().SetLocalEulerAngles({0, a * 57.29578f, 0});
    wall->AddComponent<engine::BoxCollider>(Vector3{6.2f, 3.0f, 0.6f});
  }
  for (const auto& [name, at] :
       {std::pair{"PlayerStart", Vector3(0, 0, -8)}, std::pair{"DragonHome", Vector3(0, 0, 4)}}) {
    engine::GameObject::Create(name, &arena->GetTransform())->GetTransform().SetLocalPosition(at);
  }
  return arena;
}

}  // namespace larkmoor
