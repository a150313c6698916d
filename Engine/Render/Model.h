#pragma once
/// A model as a file holds it: named nodes in a hierarchy, the meshes some of them draw (each with
/// one material per sub-mesh) and the skins that bind a mesh to bone nodes. Read from glTF files
/// (GltfModel.h) and cached by Resources, so every copy of a model draws the same meshes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

/// One node: a name, a place relative to its parent and what it draws.
struct ModelNode {
  std::string name;
  /// Index of the parent node (always before this one), or -1 for a root.
  int parent = -1;
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1, 1, 1};
  int mesh = -1;
  int skin = -1;
};

/// A mesh and its materials, one per sub-mesh.
struct ModelMesh {
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
};

/// The bones of a skinned mesh: node indices, in the order the mesh's bone indices count them,
/// and for each the matrix that takes a mesh vertex into the bone's space at rest.
struct ModelSkin {
  std::vector<int> joints;
  std::vector<Matrix4x4> inverseBindMatrices;
};

/// A whole model; copies of it share its meshes and materials.
class Model {
 public:
  std::string name;
  /// Parents come before their children.
  std::vector<ModelNode> nodes;
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;

  /// The first node called `nodeName`, or -1.
  int FindNode(std::string_view nodeName) const;
  /// The number of triangles all meshes hold.
  std::size_t TriangleCount() const;

  /// Builds the model's nodes as objects under `parent` and returns the root: the model's only
  /// root node when it has one that sits at its origin, otherwise a new object holding the roots.
  /// `rootName` (when given) names that root. Static meshes get a MeshFilter and MeshRenderer, skinned
  /// ones a SkinnedMeshRenderer bound to their bone objects; all share this model's meshes.
  GameObject* Instantiate(Transform* parent = nullptr, const std::string& rootName = {}) const;

  /// A magenta box of `size` standing on its origin: what stands in for a model that could not be
  /// read, so the scene stays playable and the gap is plain to see.
  static std::shared_ptr<Model> Placeholder(const Vector3& size = {1, 1, 1}, const Vector3& center = {0, 0.5f, 0});
  /// Whether this is a placeholder made by Placeholder().
  bool IsPlaceholder() const { return _placeholder; }

 private:
  bool _placeholder = false;
};

using ModelPtr = std::shared_ptr<Model>;

}  // namespace engine
