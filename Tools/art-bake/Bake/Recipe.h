#pragma once
/// What the baking tool makes: files under the asset folder, each from a function of ours.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Render/Model.h"
#include "Tools/art-bake/Bake/MeshBatch.h"

namespace artbake {

/// One file the tool writes: its path below the asset folder ("Models/Town/Bench.glb") and how
/// to make its bytes.
struct Recipe {
  std::string path;
  std::function<std::vector<std::uint8_t>()> make;
};

/// A model of one node, named `name`, drawing `mesh` with one white "Standard" material named
/// `material` on every sub-mesh.
engine::ModelPtr StaticModel(const std::string& name, engine::MeshPtr mesh, const std::string& material = "Standard");
/// The recipe writing `model()` as "<path>.glb".
Recipe ModelRecipe(const std::string& path, std::function<engine::ModelPtr()> model);

}  // namespace artbake
