#pragma once
/// The student models: a rig of named parts (the names the animation clips move), one skinned
/// mesh over it whose materials are skin, clothes, face and hair ("Toon/Hair", slot 3), a hand
/// node "LeftHanditem_Null" for the weapon. The body that carries a model casts its round
/// shadow, so the model has none of its own.
#include <array>
#include <cstdint>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Larkmoor/Art/CharacterLook.h"

namespace larkmoor {

/// How finely a model is cut: the "_h", "_m" and "_l" model paths.
enum class ModelDetail : std::int32_t { High = 0, Middle = 1, Low = 2 };

/// Names of the rig's parts, parents before children.
struct CharacterRig {
  static constexpr const char* Hips = "Hips";
  static constexpr const char* Spine = "Spine";
  static constexpr const char* Head = "Head";
  static constexpr const char* LeftArm = "LeftArm";
  static constexpr const char* LeftForeArm = "LeftForeArm";
  static constexpr const char* LeftHand = "LeftHand";
  static constexpr const char* RightArm = "RightArm";
  static constexpr const char* RightForeArm = "RightForeArm";
  static constexpr const char* RightHand = "RightHand";
  static constexpr const char* LeftLeg = "LeftLeg";
  static constexpr const char* LeftLowerLeg = "LeftLowerLeg";
  static constexpr const char* RightLeg = "RightLeg";
  static constexpr const char* RightLowerLeg = "RightLowerLeg";
  static constexpr const char* WeaponAnchor = "LeftHanditem_Null";
  static constexpr std::array<const char*, 13> Bones = {Hips,         Spine,    Head,         LeftArm,   LeftForeArm,
                                                        LeftHand,     RightArm, RightForeArm, RightHand, LeftLeg,
                                                        LeftLowerLeg, RightLeg, RightLowerLeg};
};

/// Material slots of the model's skinned mesh.
struct CharacterMaterialSlot {
  static constexpr int Skin = 0;
  static constexpr int Clothes = 1;
  static constexpr int Face = 2;
  static constexpr int Hair = 3;
  static constexpr int Count = 4;
};

/// Builds the model of `character` in `outfit` under `parent`, named `name`; its origin is
/// between the feet and it faces +Z.
engine::GameObject* BuildCharacterModel(const CharacterLook& character, const OutfitLook& outfit, ModelDetail detail,
                                        const std::string& name, engine::Transform* parent);

}  // namespace larkmoor
