/*
 * Makes the title scenery from five primitive meshes, each recipe pairing an asset path with a
 * callback that builds and colours one shape.
 */
#include "Tools/art-bake/Bake/TitleModels.h"

#include "Engine/Render/PrimitiveMesh.h"

namespace artbake {
namespace {

/// One plain shape in one colour (the material's, so a scene could tint it).
engine::ModelPtr TitleShape(const std::string& name, engine::MeshPtr mesh, const engine::Color& color) {
  // The mesh is moved away here, so reach it only through the model afterwards.
  auto model = StaticModel(name, std::move(mesh), name);
  // Colours just the first material of the first mesh; front() needs both lists to be non-empty.
  model->meshes.front().materials.front()->SetColor(color);
  return model;
}

}  // namespace

std::vector<Recipe> TitleRecipes() {
  using engine::Color;
  using engine::PrimitiveMesh;
  // The lambdas capture nothing, so they stay valid after this function returns.
  return {
      ModelRecipe("Models/Title/Stage",
                  [] { return TitleShape("Stage", PrimitiveMesh::Cylinder(1.1f, 0.2f, 32), Color::Hex(0xFFF6E6)); }),
      ModelRecipe(
          "Models/Title/StageRim",
          [] { return TitleShape("StageRim", PrimitiveMesh::Cylinder(1.25f, 0.12f, 32), Color::Hex(0xFF6F61)); }),
      ModelRecipe("Models/Title/Lawn",
                  [] { return TitleShape("Lawn", PrimitiveMesh::Cylinder(9.0f, 0.1f, 40), Color::Hex(0x9BD67A)); }),
      ModelRecipe("Models/Title/Tree",
                  [] { return TitleShape("Tree", PrimitiveMesh::Cone(0.9f, 2.2f, 7), Color::Hex(0x5CB85C)); }),
      ModelRecipe("Models/Title/Trunk",
                  [] { return TitleShape("Trunk", PrimitiveMesh::Cylinder(0.15f, 0.6f, 6), Color::Hex(0x9C6B4E)); }),
  };
}

}  // namespace artbake
