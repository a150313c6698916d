#pragma once
/// How a student model is put together, as its baked files and the code that loads them agree:
/// the rig's part names (the names the animation clips move), the hand node for the weapon, the
/// four material slots of the one skinned mesh, and the detail levels of the model paths.
#include <array>
#include <cstdint>
#include <string_view>

namespace larkmoor {

/// How finely a model is cut: the "_h", "_m" and "_l" model paths and file names.
enum class ModelDetail : std::int32_t { High = 0, Middle = 1, Low = 2 };

inline constexpr std::array<std::string_view, 3> ModelDetailSuffixes = {"_h", "_m", "_l"};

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
  /// The object that carries the skinned mesh.
  static constexpr const char* Body = "Body";
  static constexpr std::array<const char*, 13> Bones = {Hips,         Spine,    Head,         LeftArm,   LeftForeArm,
                                                        LeftHand,     RightArm, RightForeArm, RightHand, LeftLeg,
                                                        LeftLowerLeg, RightLeg, RightLowerLeg};
};

/// Material slots of the model's skinned mesh. In the part files a material is named after its
/// slot ("Skin", "Clothes", "Face", "Hair"), or "<slot>.<colour>" ("Clothes.top", "Face.eyes")
/// when its vertex colours are shades of a colour the looks file gives.
struct CharacterMaterialSlot {
  static constexpr int Skin = 0;
  static constexpr int Clothes = 1;
  static constexpr int Face = 2;
  static constexpr int Hair = 3;
  static constexpr int Count = 4;
  static constexpr std::array<const char*, 4> Names = {"Skin", "Clothes", "Face", "Hair"};
};

}  // namespace larkmoor
