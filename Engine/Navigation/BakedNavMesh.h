#pragma once
/// A navigation mesh built ahead, when the art is baked, and stored as a file beside the scene's
/// layout ("Scenes/Town.navmesh"): the mesh's bytes with the fingerprint of the surfaces and
/// the build settings it was made from. A scene whose colliders give the same fingerprint loads
/// the mesh instead of building it; any change of a collider changes the fingerprint, and the
/// mesh is built anew.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Physics/TriangleMesh.h"

namespace engine {

/// What a .navmesh file holds.
struct BakedNavMesh {
  std::uint64_t fingerprint = 0;
  NavMeshBuildSettings settings;
  /// The mesh (NavMesh::Data()).
  std::vector<std::uint8_t> data;
};

/// The extension of the files, after the resource path.
inline constexpr const char* BakedNavMeshExtension = ".navmesh";

/// A number that changes with any triangle of `surfaces` (positions to a thousandth of a unit;
/// their order does not count) and with any build setting.
std::uint64_t NavMeshFingerprint(const TriangleMesh& surfaces, const NavMeshBuildSettings& settings);

std::vector<std::uint8_t> EncodeBakedNavMesh(const BakedNavMesh& baked);
/// The stored mesh, or nothing (and why in `error`) for bytes that are not one, are cut short or
/// were changed.
std::optional<BakedNavMesh> DecodeBakedNavMesh(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

}  // namespace engine
