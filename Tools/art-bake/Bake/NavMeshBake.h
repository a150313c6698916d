#pragma once
/// The navigation meshes of the scenes whose layouts are files, baked beside them
/// ("Scenes/Town.navmesh" from "Scenes/Town.json"): the scene loads the mesh instead of building
/// it while its colliders are those of the layout.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Tools/art-bake/Bake/Recipe.h"

namespace artbake {

/// The mesh of the layout at `layoutPath` (a resource path) in `assets`, as a .navmesh file.
std::vector<std::uint8_t> BakeNavMesh(const std::filesystem::path& assets, const std::string& layoutPath);

std::vector<Recipe> NavMeshRecipes(const std::filesystem::path& assets);

}  // namespace artbake
