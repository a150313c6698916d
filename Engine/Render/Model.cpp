#include "Engine/Render/Model.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

bool AtOrigin(const ModelNode& node) {
  // Compares exactly, so even a tiny offset counts as placed; for a single root that only means it
  // gets a holder.
  return node.position == Vector3{0, 0, 0} && node.rotation == Quaternion{1, 0, 0, 0} && node.scale == Vector3{1, 1, 1};
}

}  // namespace

int Model::FindNode(std::string_view nodeName) const {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  }
  return -1;
}

std::size_t Model::TriangleCount() const {
  std::size_t count = 0;
  // Three indices make a triangle. A mesh counts once however many nodes draw it, and a null one
  // counts as 0.
  for (const ModelMesh& m : meshes) count += m.mesh ? m.mesh->Indices().size() / 3 : 0;
  return count;
}

GameObject* Model::Instantiate(Transform* parent, const std::string& rootName) const {
  int roots = 0;
  // The count also guards the `front()` below: with no nodes it is 0 and a holder is made. With
  // exactly one root, that root is the first node, as parents come first.
  for (const ModelNode& node : nodes) roots += node.parent < 0 ? 1 : 0;
  // A single root at the origin is the model itself; anything else gets a holder, so that
  // placing the copy never overwrites a node's own placement.
  const bool ownRoot = !(roots == 1 && AtOrigin(nodes.front()));
  GameObject* root = ownRoot ? GameObject::Create(rootName.empty() ? name : rootName, parent) : nullptr;

  std::vector<GameObject*> objects(nodes.size(), nullptr);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ModelNode& node = nodes[i];
    // The parent's object must already exist here, which holds only while its index is lower than
    // the child's.
    Transform* under = node.parent >= 0 ? &objects[static_cast<std::size_t>(node.parent)]->GetTransform()
                                        : (root != nullptr ? &root->GetTransform() : parent);
    // True only without a holder; with one, the holder has taken `rootName` and the nodes keep
    // their own names.
    const bool isRoot = root == nullptr && node.parent < 0;
    GameObject* object = GameObject::Create(isRoot && !rootName.empty() ? rootName : node.name, under);
    Transform& t = object->GetTransform();
    if (!AtOrigin(node)) {
      t.SetLocalPosition(node.position);
      t.SetLocalRotation(node.rotation);
      t.SetLocalScale(node.scale);
    }
    objects[i] = object;
  }
  // Meshes after the whole hierarchy stands: a skin takes its bones' rest placement.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ModelNode& node = nodes[i];
    // A node without a valid mesh index stays a bare object, still usable as a parent or a bone.
    if (node.mesh < 0 || node.mesh >= static_cast<int>(meshes.size())) continue;
    const ModelMesh& mesh = meshes[static_cast<std::size_t>(node.mesh)];
    GameObject* object = objects[i];
    if (node.skin >= 0 && node.skin < static_cast<int>(skins.size())) {
      const ModelSkin& skin = skins[static_cast<std::size_t>(node.skin)];
      auto* renderer = object->AddComponent<SkinnedMeshRenderer>(mesh.mesh, mesh.materials);
      std::vector<Transform*> bones;
      bones.reserve(skin.joints.size());
      for (int joint : skin.joints) {
        // A bad joint leaves a null in its place, so later bones keep their numbers: joints {3,
        // 99, 5} among 10 nodes give node 3, null, node 5.
        bones.push_back(joint >= 0 && joint < static_cast<int>(objects.size())
                            ? &objects[static_cast<std::size_t>(joint)]->GetTransform()
                            : nullptr);
      }
      renderer->SetBones(std::move(bones), skin.inverseBindMatrices);
    } else {
      object->AddComponent<MeshFilter>(mesh.mesh);
      object->AddComponent<MeshRenderer>(mesh.materials);
    }
  }
  // Without a holder the first object is the single root.
  return root != nullptr ? root : objects.front();
}

std::shared_ptr<Model> Model::Placeholder(const Vector3& size, const Vector3& center) {
  auto model = std::make_shared<Model>();
  model->name = "Placeholder";
  model->_placeholder = true;
  auto mesh = std::make_shared<Mesh>("Placeholder");
  PrimitiveMesh::AddBox(*mesh, center, size, Color::White());
  auto material = std::make_shared<Material>("Unlit", Color::Hex(0xFF00FF));
  material->SetName("Placeholder");
  model->meshes.push_back({std::move(mesh), {std::move(material)}});
  // Mesh 0 is the box added above. The node keeps its default placement, so Instantiate returns it
  // as the root without a holder.
  model->nodes.push_back({.name = "Placeholder", .mesh = 0});
  return model;
}

}  // namespace engine
