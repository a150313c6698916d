#pragma once
/// The student models: a rig of named parts (the names the animation clips move), one skinned
/// mesh over it whose materials are skin, clothes, face and hair ("Toon/Hair", slot 3), a hand
/// node "LeftHanditem_Null" for the weapon. A model is put together from three baked parts (its
/// outfit, the head, its haircut) and painted in the colours of the looks file; the body that
/// carries a model casts its round shadow, so the model has none of its own.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"
#include "Larkmoor/Art/CharacterRig.h"
#include "Larkmoor/Art/StudentLooks.h"

namespace larkmoor {

/// Builds student models; each character, clothes and detail level is put together once and its
/// mesh shared by every copy (each copy gets its own materials, so one can change its hair).
class StudentModels {
 public:
  explicit StudentModels(StudentLooks looks) : _looks(std::move(looks)) {}

  /// The model of character `characterId` (the character table's id) in clothes `clothesId`
  /// under `parent`, named `name`; its origin is between the feet and it faces +Z. A look or part
  /// file that is missing is logged; without a look or an outfit a magenta box stands in.
  engine::GameObject* Build(int characterId, int clothesId, ModelDetail detail, const std::string& name,
                            engine::Transform* parent);

 private:
  struct Assembled {
    engine::ModelPtr outfit;
    engine::MeshPtr mesh;
    std::vector<engine::MaterialPtr> materials;
    std::string characterName;
    float scale = 1;
  };
  std::shared_ptr<const Assembled> Assemble(int characterId, int clothesId, ModelDetail detail);

  StudentLooks _looks;
  std::map<std::tuple<int, int, int>, std::shared_ptr<const Assembled>> _cache;
};

}  // namespace larkmoor
