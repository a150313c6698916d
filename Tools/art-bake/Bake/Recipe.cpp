/*
 * Wraps a mesh as a one-node model, and wraps a model builder as a recipe that builds and encodes
 * the model only when its `make` is called.
 */
#include "Tools/art-bake/Bake/Recipe.h"

#include <utility>

#include "Tools/art-bake/Bake/GlbWriter.h"

namespace artbake {

engine::ModelPtr StaticModel(const std::string& name, engine::MeshPtr mesh, const std::string& material) {
  auto model = std::make_shared<engine::Model>();
  model->name = name;
  auto shared = std::make_shared<engine::Material>("Standard", engine::Color::White());
  shared->SetName(material);
  // Counted before `mesh` is moved from on the next line.
  const std::size_t parts = mesh->SubMeshes().size();
  model->meshes.push_back({std::move(mesh), std::vector<engine::MaterialPtr>(parts, shared)});
  model->nodes.push_back({.name = name, .mesh = 0});
  return model;
}

Recipe ModelRecipe(const std::string& path, std::function<engine::ModelPtr()> model) {
  return {path + ".glb", [model = std::move(model)] { return WriteGlb(*model()); }};
}

}  // namespace artbake
