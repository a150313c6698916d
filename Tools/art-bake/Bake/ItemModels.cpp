#include "Tools/art-bake/Bake/ItemModels.h"

#include <cmath>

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

}  // namespace

std::vector<Recipe> ItemRecipes() {
  return {ModelRecipe("Models/Equipment/WeaponKnuckle", WeaponKnuckle),
          ModelRecipe("Models/Effects/TapMarker", TapMarker)};
}

}  // namespace artbake
