/*
 * Gathers the triangles of navigation colliders and turns them into the one mesh the runtime
 * shares. Build collects the surfaces, tries a baked mesh through LoadBaked, and otherwise builds
 * from the same triangles. Loading a scene runs Build; unloading drops the mesh, after which
 * Mesh() builds again on demand. NavMeshSource components add themselves here when they join and
 * remove themselves when they leave, and the generation counter changes with every build and
 * unload.
 */
#include "Engine/Navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Navigation/BakedNavMesh.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Resources/Resources.h"

namespace engine {

namespace {

// Triggers and character controllers are left out even when they are marked navigation-static or
// sit under a NavMeshSource.
bool IsSource(const Collider& collider) {
  if (collider.IsTrigger() || dynamic_cast<const CharacterController*>(&collider)) return false;
  return collider.NavigationStatic() || collider.GetGameObject().GetComponentInParent<NavMeshSource>() != nullptr;
}

// Not normalized: its length is twice the triangle's area, so summing these vectors weights each
// face by its size.
Vector3 FaceNormal(const TriangleMesh& mesh, std::size_t triangle) {
  const Vector3& a = mesh.vertices[mesh.indices[triangle * 3]];
  const Vector3& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
  const Vector3& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
  return glm::cross(b - a, c - a);
}

// Recast walks the triangles whose winding faces up. Meshes made for a left-handed renderer may
// wind the other way: decide per mesh from its up-facing area, or for a closed mesh (where that
// sums to nothing) from its top face.
void OrientUp(TriangleMesh& mesh) {
  const std::size_t count = mesh.TriangleCount();
  float signedArea = 0.0f;
  float totalArea = 0.0f;
  float topHeight = -INFINITY;
  float topNormal = 1.0f;
  for (std::size_t t = 0; t < count; ++t) {
    const Vector3 n = FaceNormal(mesh, t);
    signedArea += n.y;
    totalArea += glm::length(n);
    const float length = glm::length(n);
    // Keeps faces tilted less than 60 degrees from horizontal, so walls and zero-area triangles
    // cannot pose as the top face.
    if (length > 0.0f && std::abs(n.y) > 0.5f * length) {
      const float height = (mesh.vertices[mesh.indices[t * 3]].y + mesh.vertices[mesh.indices[t * 3 + 1]].y +
                            mesh.vertices[mesh.indices[t * 3 + 2]].y) /
                           3.0f;
      if (height > topHeight) {
        topHeight = height;
        topNormal = n.y;
      }
    }
  }
  // In a closed mesh the up-facing and down-facing areas cancel. An open floor of area 1 gives a
  // signed and a total sum of 2, far above the threshold, so its own sign decides instead of the
  // top face.
  const bool closed = std::abs(signedArea) <= 1e-3f * totalArea;
  const bool flip = closed ? topNormal < 0.0f : signedArea < 0.0f;
  if (!flip) return;
  // Swapping two corners reverses the winding and with it the normal; the vertices stay as they
  // are.
  for (std::size_t t = 0; t < count; ++t) std::swap(mesh.indices[t * 3 + 1], mesh.indices[t * 3 + 2]);
}

}  // namespace

void NavMeshSource::JoinSystems() {
  Runtime::Current().GetService<NavigationWorld>().AddSource(*this);
}

void NavMeshSource::LeaveSystems() {
  if (auto* world = Runtime::Current().FindService<NavigationWorld>()) world->RemoveSource(*this);
}

void NavigationWorld::AddSource(NavMeshSource& source) {
  // Keeps the pointer without owning it and ignores a second add, so a source has to be removed
  // before it is destroyed.
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void NavigationWorld::RemoveSource(NavMeshSource& source) {
  _sources.erase(std::remove(_sources.begin(), _sources.end(), &source), _sources.end());
}

std::unique_ptr<NavMesh> NavigationWorld::LoadBaked(const TriangleMesh& surfaces) const {
  std::string path;
  for (const NavMeshSource* source : _sources) {
    // With several sources naming a mesh, the last one in the list wins.
    if (!source->BakedMesh().empty()) path = source->BakedMesh();
  }
  if (path.empty()) return nullptr;
  const auto file = Resources::Registry().FindFile(path, {BakedNavMeshExtension});
  if (!file) {
    Debug::LogWarning("The navigation mesh " + path + BakedNavMeshExtension + " is missing: building it now");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const auto baked = DecodeBakedNavMesh(bytes, &error);
  if (!baked) {
    Debug::LogWarning("The navigation mesh " + file->string() + " cannot be read (" + error + "): building it now");
    return nullptr;
  }
  // Both checks matter: a mesh baked for another agent or from moved walls would decode without
  // error yet not match the scene. The settings are compared exactly, so any changed value causes
  // a rebuild.
  if (baked->settings != _settings || baked->fingerprint != NavMeshFingerprint(surfaces, _settings)) {
    Debug::Log("The navigation mesh " + file->string() + " was baked for other colliders: building it now");
    return nullptr;
  }
  auto mesh = NavMesh::FromData(baked->data, baked->settings, &error);
  if (!mesh) Debug::LogWarning("The navigation mesh " + file->string() + " cannot be loaded (" + error + ")");
  return mesh;
}

TriangleMesh NavigationWorld::CollectSources(const PhysicsWorld& physics) {
  TriangleMesh soup;
  for (const Collider* collider : physics.Colliders()) {
    if (!IsSource(*collider)) continue;
    TriangleMesh part;
    collider->AppendTriangles(part);
    // Done per part, before merging: OrientUp makes one decision for the whole mesh it gets, and a
    // merged soup may mix windings.
    if (dynamic_cast<const MeshCollider*>(collider)) OrientUp(part);
    // The identity matrix means the parts must arrive in world space already.
    soup.Append(part, Matrix4x4{1.0f});
  }
  return soup;
}

bool NavigationWorld::Build() {
  // Set before any work, so a failed build is not repeated by every Mesh() call. Only an explicit
  // Build or a scene unload leads to another try.
  _attempted = true;
  ++_generation;
  _mesh.reset();
  auto& physics = Runtime::Current().GetService<PhysicsWorld>();
  physics.SyncTransforms();
  _origin = Origin::None;
  const TriangleMesh soup = CollectSources(physics);
  if (soup.TriangleCount() == 0) return false;
  if ((_mesh = LoadBaked(soup))) {
    _origin = Origin::Baked;
    return true;
  }
  std::string error;
  _mesh = NavMesh::Build(soup, _settings, &error);
  if (!_mesh) Debug::LogWarning("The navigation mesh could not be built: " + error);
  if (_mesh) _origin = Origin::Built;
  return _mesh != nullptr;
}

const NavMesh* NavigationWorld::Mesh() {
  if (!_mesh && !_attempted) Build();
  return _mesh.get();
}

std::optional<Vector3> NavigationWorld::SamplePosition(const Vector3& point, float maxDistance) {
  const NavMesh* mesh = Mesh();
  if (!mesh) return std::nullopt;
  auto found = mesh->Nearest(point, Vector3{maxDistance});
  // The extents allow maxDistance on each axis, but the limit is a straight-line distance: with a
  // limit of 1, a point off by 1 on all three axes is 1.73 away and is refused.
  if (!found || glm::length(found->position - point) > maxDistance) return std::nullopt;
  return found->position;
}

void NavigationWorld::OnSceneLoaded(Scene& /*scene*/) {
  Build();
}

void NavigationWorld::OnSceneUnloading(Scene& /*scene*/) {
  _mesh.reset();
  _origin = Origin::None;
  _attempted = false;
  ++_generation;
}

}  // namespace engine
