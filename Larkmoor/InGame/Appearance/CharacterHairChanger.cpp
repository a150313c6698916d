/*
 * Recolours hair by putting another main texture on one material of the model's renderer. Change
 * finds the renderer below this object, loads the texture for the character and colour, and lets
 * SetHairTexture pick the material by shader. ChangeRandom reuses the renderer found by the last
 * Change, so it has to come after one for the model now shown.
 */
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {

std::string CharacterHairChanger::GetTexturePath(int characterId) {
  switch (characterId) {
    case 1: return "Aoi/Textures/f02_face_00";
    case 2: return "Taichi/Textures/f01_face_00";
    case 3: return "Satomi/Textures/f05_face_00";
    case 4: return "Honoko/Textures/f01_face_00";
    default: throw std::invalid_argument(std::to_string(characterId));
  }
}

// Character 1 with "red" gives "Aoi/Textures/f02_face_00_h_red"; with "default" the name ends at
// "_h".
std::string CharacterHairChanger::GetCharacterHairTexturePath(int characterId, const std::string& color) {
  std::string stem = GetTexturePath(characterId) + "_" + "h";
  return color == "default" ? stem : stem + "_" + color;
}

std::shared_ptr<engine::Texture> CharacterHairChanger::LoadHairColor(int characterId, const std::string& color) const {
  return engine::Resources::Load<engine::Texture>(GetCharacterHairTexturePath(characterId, color));
}

// Picks by shader name when `onlyHairShader` is set and ignores `index`; otherwise takes the
// material in slot `index` whatever its shader. At most one material changes, and none when
// nothing matches or the slot is empty.
void CharacterHairChanger::SetHairTexture(std::shared_ptr<engine::Texture> texture, bool onlyHairShader,
                                          std::size_t index) {
  auto* renderer = _skinnedMeshRenderer.Get();
  if (!renderer) return;
  // A copy of the list: the swap shows only once SetMaterials hands it back.
  auto materials = renderer->Materials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (!materials[i]) continue;
    bool chosen = onlyHairShader ? materials[i]->ShaderName() == HairShaderName : i == index;
    if (!chosen) continue;
    // This model's own copy: models built from one template must not change each other's hair.
    auto own = std::make_shared<engine::Material>(*materials[i]);
    own->SetMainTexture(std::move(texture));
    materials[i] = std::move(own);
    renderer->SetMaterials(std::move(materials));
    return;
  }
}

void CharacterHairChanger::Change(int characterId, const std::string& color) {
  engine::Debug::Log("Hair Color Change " + color);
  // Looked up on each call, since the model may have been rebuilt since the last one.
  _skinnedMeshRenderer = GetGameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
  std::shared_ptr<engine::Texture> texture;
  try {
    texture = LoadHairColor(characterId, color);
  } catch (const std::invalid_argument& e) {
    // An unknown character id ends here with the hair untouched. A known id whose texture fails to
    // load only warns, and the empty texture is still set.
    engine::Debug::LogError(e.what());
    return;
  }
  if (!texture) engine::Debug::LogWarning("No hair texture at " + GetCharacterHairTexturePath(characterId, color));
  SetHairTexture(std::move(texture), true, 0);
}

void CharacterHairChanger::ChangeRandom(int characterId) {
  static const char* colors[] = {"red", "yellow", "green", "green"};
  std::string color = colors[engine::Random::Range(0, 4)];
  // Goes by slot 3, the fourth material, without checking its shader; a model with fewer materials
  // stays as it is.
  SetHairTexture(LoadHairColor(characterId, color), false, 3);
}

}  // namespace larkmoor
