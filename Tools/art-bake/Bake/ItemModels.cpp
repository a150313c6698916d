#include "Tools/art-bake/Bake/ItemModels.h"

#include <cmath>
#include <memory>

#include "Engine/Render/PrimitiveMesh.h"
#include "Tools/art-bake/Bake/Palette.h"

namespace artbake {
namespace {

/// A small brass knuckle: four finger rings in a row (their holes look forward), a grip bar on
/// the palm side and a stud on each ring's striking face, which points down the arm. Sized for the
/// hand node at a local scale of 0.3.
engine::ModelPtr WeaponKnuckle() {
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
  return StaticModel("WeaponKnuckle", batch.Build("WeaponKnuckle", false), "Brass");
}

/// A round marker, drawn unlit in a warm yellow that the tap effect fades out.
engine::ModelPtr TapMarker() {
  auto model = StaticModel("TapMarker", engine::PrimitiveMesh::Sphere(0.5f, 10, 6), "TapMarker");
  const auto& material = model->meshes.front().materials.front();
  material->SetShaderName("Unlit");
  material->SetColor(engine::Color::Hex(0xFFC857, 0.9f));
  return model;
}

/// The box of coins a timer leaves in the town: a wooden chest with a darker lid, two gold bands
/// and a lock on its front, and over it a gold sparkle drawn unlit, a node of its own ("Sparkle")
/// that the box bobs and turns.
engine::ModelPtr TreasureBox() {
  constexpr engine::Color Wood = engine::Color::Hex(0xB86B3C);
  constexpr engine::Color WoodDark = engine::Color::Hex(0x8E4F2B);
  constexpr engine::Color Gold = engine::Color::Hex(0xFFC857);
  MeshBatch chest(1);
  chest.Box(Place({0, 0.28f, 0}), {0.9f, 0.56f, 0.6f}, Wood);
  chest.Box(Place({0, 0.66f, 0}), {0.94f, 0.22f, 0.64f}, WoodDark);
  chest.Box(Place({0, 0.82f, 0}), {0.86f, 0.12f, 0.5f}, WoodDark);
  for (float x : {-0.3f, 0.3f}) chest.Box(Place({x, 0.45f, 0}), {0.08f, 0.8f, 0.68f}, Gold);
  chest.Box(Place({0, 0.56f, -0.33f}), {0.16f, 0.2f, 0.06f}, Gold);
  MeshBatch sparkle(1);
  sparkle.Box(Place({0, 0, 0}), {0.16f, 0.16f, 0.16f}, Gold);

  auto model = std::make_shared<engine::Model>();
  model->name = "TreasureBox";
  auto chestMaterial = std::make_shared<engine::Material>("Standard", engine::Color::White());
  chestMaterial->SetName("TreasureBoxWood");
  auto sparkleMaterial = std::make_shared<engine::Material>("Unlit", engine::Color::White());
  sparkleMaterial->SetName("TreasureBoxSparkle");
  model->meshes.push_back({chest.Build("TreasureBox", false), {chestMaterial}});
  model->meshes.push_back({sparkle.Build("Sparkle", false), {sparkleMaterial}});
  model->nodes.push_back({.name = "TreasureBox", .mesh = 0});
  model->nodes.push_back({.name = "Sparkle", .parent = 0, .position = {0, 1.05f, 0}, .mesh = 1});
  return model;
}

}  // namespace

std::vector<Recipe> ItemRecipes() {
  return {ModelRecipe("Models/Equipment/WeaponKnuckle", WeaponKnuckle),
          ModelRecipe("Models/Effects/TapMarker", TapMarker), ModelRecipe("Models/Items/TreasureBox", TreasureBox)};
}

}  // namespace artbake
