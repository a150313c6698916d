/*
 * Joins a student's outfit, head and haircut into one skinned mesh with a sub-mesh and a material
 * per slot, and puts copies of it into the scene. Build looks in the cache first and calls
 * Assemble on a miss; Assemble finds the looks, loads the parts and passes them through a Joiner,
 * whose Add calls must all come before Mesh and Materials. The outfit is the base: its skeleton
 * sets how bones are counted, and its node tree is what each copy is instantiated from. Head and
 * hair are optional, the outfit is not.
 */
#include "Larkmoor/Art/CharacterModel.h"

#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Debug.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {
namespace {

using engine::Color;

// Used here only to name the file in log messages; the looks themselves come in through the
// StudentModels constructor.
constexpr const char* LooksFile = "Models/Students/Looks.json";

/// The skinned mesh node of a part, or -1.
int SkinnedNode(const engine::Model& model) {
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const engine::ModelNode& node = model.nodes[i];
    // The skin index is checked against the list because Add and Assemble use it to index `skins`
    // directly.
    if (node.mesh >= 0 && node.skin >= 0 && node.skin < static_cast<int>(model.skins.size()))
      return static_cast<int>(i);
  }
  return -1;
}

// The result serves as index into the buckets, shaders and materials alike, so the order of
// CharacterMaterialSlot::Names has to match the slot constants. The comparison is exact, including
// case.
int SlotNamed(const std::string& slot) {
  for (std::size_t i = 0; i < CharacterMaterialSlot::Names.size(); ++i) {
    if (slot == CharacterMaterialSlot::Names[i]) return static_cast<int>(i);
  }
  return -1;
}

/// The vertices of every part, gathered per material slot and painted.
class Joiner {
 public:
  // The two looks are kept by reference and must outlive the Joiner. `bones` holds the outfit's
  // joint names in joint order, the numbering the finished mesh uses.
  Joiner(const CharacterAppearance& character, const ClothesAppearance& clothes, std::vector<std::string> bones)
      : _character(character), _clothes(clothes), _bones(std::move(bones)) {}

  void Add(const engine::Model& part, const std::string& path) {
    const int node = SkinnedNode(part);
    if (node < 0) {
      engine::Debug::LogError("Student part " + path + " has no skinned mesh; it is left out");
      return;
    }
    const engine::ModelNode& n = part.nodes[static_cast<std::size_t>(node)];
    const engine::ModelMesh& mesh = part.meshes[static_cast<std::size_t>(n.mesh)];
    // The part's joints by name, as the outfit's rig counts them.
    std::vector<std::uint8_t> joint;
    // Parts may count their joints differently from the outfit. With a rig of Hips, Spine, Head
    // and a part listing Hips, Head, `joint` becomes 0, 2, and a vertex bound to the part's joint
    // 1 ends up on rig joint 2.
    for (int j : part.skins[static_cast<std::size_t>(n.skin)].joints) {
      const std::string name = j >= 0 ? part.nodes[static_cast<std::size_t>(j)].name : std::string();
      std::size_t index = 0;
      while (index < _bones.size() && _bones[index] != name) ++index;
      if (index == _bones.size()) {
        engine::Debug::LogError("Student part " + path + " moves a bone the rig has not: " + name);
        // An unknown bone falls back to the rig's first joint, so the part is still drawn, though
        // that piece follows the wrong bone.
        index = 0;
      }
      // Bone indices are one byte wide, so a rig can have at most 256 joints before they wrap
      // round.
      joint.push_back(static_cast<std::uint8_t>(index));
    }
    const auto& vertices = mesh.mesh->Vertices();
    const auto& indices = mesh.mesh->Indices();
    const auto& bones = mesh.mesh->BoneIndices();
    const auto ranges = mesh.mesh->SubMeshes();
    // Where each of the part's corners went in its slot; corners shared inside a part stay shared.
    std::vector<std::int64_t> moved(vertices.size(), -1);
    // Range and material belong together by position; a range without a material, or the reverse,
    // is passed over.
    for (std::size_t r = 0; r < ranges.size() && r < mesh.materials.size(); ++r) {
      const std::string& material = mesh.materials[r]->Name();
      // "Clothes.top" gives slot 1 and the colour role "top". A plain "Skin" has no dot, so the
      // whole name is the slot and the paint is white, which leaves the vertex colours as they
      // are.
      const std::size_t dot = material.find('.');
      const int slot = SlotNamed(material.substr(0, dot));
      if (slot < 0) {
        engine::Debug::LogError("Student part " + path + ": material " + material + " names no slot; it is left out");
        continue;
      }
      // The first part to fill a slot decides its shader. Assemble adds the outfit first, so its
      // materials take precedence over those of head and hair.
      if (!_shaders[static_cast<std::size_t>(slot)]) _shaders[static_cast<std::size_t>(slot)] = mesh.materials[r];
      const Color paint = dot == std::string::npos ? Color::White() : Colour(material.substr(dot + 1), path);
      Bucket& bucket = _slots[static_cast<std::size_t>(slot)];
      for (std::uint32_t i = ranges[r].firstIndex; i < ranges[r].firstIndex + ranges[r].indexCount; ++i) {
        const std::uint32_t v = indices[i];
        if (moved[v] < 0) {
          moved[v] = static_cast<std::int64_t>(bucket.vertices.size());
          engine::MeshVertex vertex = vertices[v];
          // Multiplying keeps the baked shading: a paint channel of 0.8 on a vertex shade of 0.5
          // gives 0.4.
          vertex.color = {paint.r * vertex.color.r, paint.g * vertex.color.g, paint.b * vertex.color.b,
                          paint.a * vertex.color.a};
          bucket.vertices.push_back(vertex);
          // A vertex without a bone, or with one outside the part's joint list, is bound to rig
          // joint 0.
          bucket.bones.push_back(v < bones.size() && bones[v] < joint.size() ? joint[bones[v]] : 0);
        }
        // Indices count from the start of the slot's bucket; Mesh shifts them to their final
        // place.
        bucket.indices.push_back(static_cast<std::uint32_t>(moved[v]));
      }
    }
  }

  /// One mesh with a sub-mesh per slot (an empty one keeps its place with a degenerate
  /// triangle), and the slots' materials.
  engine::MeshPtr Mesh(const std::string& name) const {
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> bones;
    std::vector<engine::SubMesh> ranges;
    // Slots are laid end to end in slot order, so sub-mesh i is the one material i from Materials
    // belongs to.
    for (const Bucket& bucket : _slots) {
      const auto base = static_cast<std::uint32_t>(vertices.size());
      const auto first = static_cast<std::uint32_t>(indices.size());
      if (bucket.indices.empty()) {
        vertices.insert(vertices.end(), 3, engine::MeshVertex{});
        bones.insert(bones.end(), 3, 0);
        indices.insert(indices.end(), {base, base + 1, base + 2});
      } else {
        vertices.insert(vertices.end(), bucket.vertices.begin(), bucket.vertices.end());
        bones.insert(bones.end(), bucket.bones.begin(), bucket.bones.end());
        // If the Skin bucket holds 100 vertices, `base` for Clothes is 100 and its index 5 becomes
        // 105.
        for (std::uint32_t i : bucket.indices) indices.push_back(base + i);
      }
      ranges.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetData(std::move(vertices), std::move(indices), std::move(ranges), std::move(bones));
    return mesh;
  }

  std::vector<engine::MaterialPtr> Materials() const {
    // One shader per slot, in slot order, for a slot no part has filled. Adding a slot means
    // adding an entry here.
    static constexpr std::array<const char*, 4> DefaultShaders = {"Standard", "Toon", "Unlit", "Toon/Hair"};
    std::vector<engine::MaterialPtr> materials;
    for (std::size_t slot = 0; slot < _shaders.size(); ++slot) {
      const std::string shader = _shaders[slot] ? _shaders[slot]->ShaderName() : DefaultShaders[slot];
      auto material = std::make_shared<engine::Material>(shader, Color::White());
      material->SetName(CharacterMaterialSlot::Names[slot]);
      materials.push_back(std::move(material));
    }
    // The skin material carries the tone; the hair material the character's own hair picture.
    materials[CharacterMaterialSlot::Skin]->SetColor(Colour("skin", LooksFile));
    // The "_h" picture is used at every detail level; only the geometry gets coarser.
    const std::string hair = _character.hairTexture + "_h";
    auto texture = engine::Resources::Load<engine::Texture>(hair);
    if (!texture) engine::Debug::LogError("No hair texture " + hair + " for " + _character.name);
    materials[CharacterMaterialSlot::Hair]->SetMainTexture(std::move(texture));
    return materials;
  }

 private:
  struct Bucket {
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> bones;
  };

  Color Colour(const std::string& role, const std::string& path) const {
    // The clothes are asked first, so an outfit can override a colour the character also defines.
    // White as the last resort keeps the model drawable.
    if (auto it = _clothes.colors.find(role); it != _clothes.colors.end()) return it->second;
    if (auto it = _character.colors.find(role); it != _character.colors.end()) return it->second;
    engine::Debug::LogError(std::string(LooksFile) + ": no colour \"" + role + "\" for clothes " +
                            std::to_string(_clothes.id) + " or character " + std::to_string(_character.id) +
                            " (asked for by " + path + "); white is used");
    return Color::White();
  }

  const CharacterAppearance& _character;
  const ClothesAppearance& _clothes;
  std::vector<std::string> _bones;
  std::array<Bucket, CharacterMaterialSlot::Count> _slots;
  std::array<engine::MaterialPtr, CharacterMaterialSlot::Count> _shaders;
};

}  // namespace

std::shared_ptr<const StudentModels::Assembled> StudentModels::Assemble(int characterId, int clothesId,
                                                                        ModelDetail detail) {
  const CharacterAppearance* character = _looks.FindCharacter(characterId);
  const ClothesAppearance* clothes = _looks.FindClothes(clothesId);
  if (!character || !clothes) {
    engine::Debug::LogError(
        std::string(LooksFile) + " has no look for " +
        (!character ? "character " + std::to_string(characterId) : "clothes " + std::to_string(clothesId)));
    return nullptr;
  }
  // Indexed by the enum's value: Low is 2 and gives "_l", so the order of ModelDetailSuffixes has
  // to follow ModelDetail.
  const std::string suffix(ModelDetailSuffixes[static_cast<std::size_t>(detail)]);
  const std::string outfitPath = clothes->outfit + suffix;
  auto outfit = engine::LoadModel(outfitPath);
  const int body = outfit ? SkinnedNode(*outfit) : -1;
  // Without a skinned outfit there is neither a skeleton to count bones by nor a node tree to
  // instantiate, so assembly stops.
  if (body < 0) {
    engine::Debug::LogError("The outfit " + outfitPath + " of clothes " + std::to_string(clothesId) +
                            " cannot be drawn");
    return nullptr;
  }
  std::vector<std::string> bones;
  // Joint order matters more than the names' own order: Build puts the joined mesh on the outfit's
  // renderer, so vertex bone indices must count as the outfit's skin does. A negative joint keeps
  // its place with an empty name.
  for (int j : outfit->skins[static_cast<std::size_t>(outfit->nodes[static_cast<std::size_t>(body)].skin)].joints) {
    bones.push_back(j >= 0 ? outfit->nodes[static_cast<std::size_t>(j)].name : std::string());
  }
  Joiner joiner(*character, *clothes, bones);
  joiner.Add(*outfit, outfitPath);
  for (const std::string& part : {character->head, character->hair}) {
    // A missing head or haircut costs only that part; the rest of the student is still built.
    if (auto model = engine::LoadModel(part + suffix)) {
      joiner.Add(*model, part + suffix);
    } else {
      engine::Debug::LogError("The student part " + part + suffix + " of " + character->name + " is left out");
    }
  }
  auto assembled = std::make_shared<Assembled>();
  assembled->outfit = outfit;
  assembled->mesh = joiner.Mesh(character->name + "/" + outfitPath);
  assembled->materials = joiner.Materials();
  assembled->characterName = character->name;
  assembled->scale = character->scale;
  return assembled;
}

engine::GameObject* StudentModels::Build(int characterId, int clothesId, ModelDetail detail, const std::string& name,
                                         engine::Transform* parent) {
  // The reference points into the map, so assigning to it stores the result. A failed Assemble
  // leaves the entry null, and the next Build for the same key tries again and logs again.
  auto& cached = _cache[{characterId, clothesId, static_cast<int>(detail)}];
  if (!cached) cached = Assemble(characterId, clothesId, detail);
  if (!cached) {
    engine::Debug::LogError("A placeholder stands in for the model " + name);
    // Returns early, so the placeholder gets neither the character's scale nor an avatar and
    // animator.
    return engine::Model::Placeholder({0.5f, 1.5f, 0.35f}, {0, 0.75f, 0})->Instantiate(parent, name);
  }
  engine::GameObject* root = cached->outfit->Instantiate(parent, name);
  root->GetTransform().SetLocalScale(engine::Vector3{cached->scale});
  // The instantiated outfit comes with its own mesh and materials; this swaps in the joined ones.
  // If the node or its renderer is not found, the outfit's own stay.
  if (engine::Transform* body = root->GetTransform().Find(CharacterRig::Body)) {
    if (auto* skinned = body->GetGameObject().GetComponent<engine::SkinnedMeshRenderer>()) {
      skinned->SetSharedMesh(cached->mesh);
      // This copy's own materials: the hair changer changes one model's hair, not all of them.
      std::vector<engine::MaterialPtr> own;
      // Copies the material objects, not just the pointers; the mesh set above remains shared by
      // the copies.
      for (const auto& material : cached->materials) own.push_back(std::make_shared<engine::Material>(*material));
      skinned->SetMaterials(std::move(own));
    }
  }
  // The loader hands this avatar to the body's animator; it lists the parts the clips move.
  auto avatar = std::make_shared<engine::Avatar>();
  avatar->name = cached->characterName + "Avatar";
  // The parts come from the fixed list of 13 rig names, not from the outfit's joints, so a newly
  // animated bone has to be added to CharacterRig::Bones. The weapon anchor is not among them.
  for (const char* bone : CharacterRig::Bones) avatar->parts.emplace_back(bone);
  root->AddComponent<engine::Animator>()->SetAvatar(std::move(avatar));
  return root;
}

}  // namespace larkmoor
