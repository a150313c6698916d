#include "Larkmoor/Art/ArtRegistry.h"

#include <array>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/CharacterAnimationTemplate.h"
#include "Larkmoor/Art/CharacterLook.h"
#include "Larkmoor/Art/CharacterModel.h"
#include "Larkmoor/Art/HairTexture.h"
#include "Larkmoor/Art/WeaponKnuckle.h"
#include "Larkmoor/Common/MasterData/Entity_Character.h"
#include "Larkmoor/Common/MasterData/Entity_Clothes.h"
#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {
namespace {

constexpr std::array<std::pair<const char*, ModelDetail>, 3> Suffixes = {{
    {"_h", ModelDetail::High},
    {"_m", ModelDetail::Middle},
    {"_l", ModelDetail::Low},
}};

/// One model path: which look and outfit it draws.
struct ModelEntry {
  std::string path;
  std::string leaf;
  const CharacterLook* character;
  OutfitStyle style;
  ModelDetail detail;
};

std::vector<ModelEntry> ModelEntries(const std::string& characterTable, const std::string& clothesTable) {
  std::vector<ModelEntry> entries;
  // Read as the repositories read them: a row with an unreadable field is logged and draws
  // nothing of what it lacks; a table that cannot be read at all gives no models.
  std::string error;
  const auto characters = ReadMasterSheet<Entity_Character::Param>("MasterData/Character", characterTable, error);
  if (!characters) engine::Debug::LogWarning("No student models from MasterData/Character: it " + error);
  const auto clothes =
      characters ? ReadMasterSheet<Entity_Clothes::Param>("MasterData/Clothes", clothesTable, error) : nullptr;
  if (characters && !clothes) engine::Debug::LogWarning("No student models from MasterData/Clothes: it " + error);
  if (!characters || !clothes) return entries;
  for (const Entity_Clothes::Param& row : clothes->list) {
    for (const Entity_Character::Param& character : characters->list) {
      if (character.id != row.characterId) continue;
      const CharacterLook* look = FindCharacterLook(character.path);
      const auto style = OutfitStyleFromPath(row.path);
      if (look == nullptr || !style) {
        engine::Debug::LogWarning("No model can be drawn for " + character.path + "/" + row.path);
        continue;
      }
      for (const auto& [suffix, detail] : Suffixes) {
        entries.push_back({character.path + "/" + row.path + suffix, row.path + suffix, look, *style, detail});
      }
    }
  }
  return entries;
}

std::string TableText(engine::ResourceRegistry& registry, const std::string& path) {
  auto asset = std::static_pointer_cast<engine::TextAsset>(registry.LoadRaw(typeid(engine::TextAsset), path));
  return asset ? asset->text : std::string();
}

void RegisterModel(engine::ResourceRegistry& registry, const ModelEntry& entry) {
  const CharacterLook look = *entry.character;
  const OutfitLook outfit = MakeOutfit(entry.style, look);
  registry.RegisterPrefab(entry.path,
                          [look, outfit, detail = entry.detail, leaf = entry.leaf](engine::Transform* parent) {
                            return BuildCharacterModel(look, outfit, detail, leaf, parent);
                          });
}

}  // namespace

std::vector<std::string> CharacterModelPaths(const std::string& characterTable, const std::string& clothesTable) {
  std::vector<std::string> paths;
  for (const auto& entry : ModelEntries(characterTable, clothesTable)) paths.push_back(entry.path);
  return paths;
}

void RegisterArt(engine::Runtime& runtime) {
  auto& registry = runtime.GetService<engine::ResourceRegistry>();
  for (const auto& entry :
       ModelEntries(TableText(registry, "MasterData/Character"), TableText(registry, "MasterData/Clothes"))) {
    RegisterModel(registry, entry);
  }
  // The appearance loader's test models, whatever the tables hold.
  const CharacterLook* aoi = FindCharacterLook("Aoi");
  const CharacterLook* taichi = FindCharacterLook("Taichi");
  RegisterModel(registry, {"Aoi/Models Mecanim/f02_blazer_000_l", "f02_blazer_000_l", aoi, OutfitStyle::Blazer,
                           ModelDetail::Low});
  RegisterModel(registry, {"Aoi/Models Mecanim/f02_schoolwear_000_h", "f02_schoolwear_000_h", aoi,
                           OutfitStyle::Schoolwear, ModelDetail::High});
  RegisterModel(registry, {"Taichi/Models Mecanim/m01_blazer_100_l", "m01_blazer_100_l", taichi, OutfitStyle::Blazer,
                           ModelDetail::Low});

  // Hair pictures are made on request; any other texture is a PNG in the asset folders.
  registry.RegisterLoader<engine::Texture>([&registry](const std::string& path) -> engine::TexturePtr {
    if (auto hair = HairTexture::ForPath(path)) return hair;
    auto file = registry.FindFile(path, {".png", ""});
    return file ? engine::Texture::LoadPng(file->string()) : nullptr;
  });

  registry.RegisterPrefab(CharacterAnimationTemplate::Path,
                          [](engine::Transform* parent) { return CharacterAnimationTemplate::Build(parent); });
  registry.RegisterLoader<engine::RuntimeAnimatorController>(
      [](const std::string& path) { return CharacterAnimationTemplate::MakeController(path); });

  registry.RegisterPrefab(WeaponKnuckle::Path, [](engine::Transform* parent) { return WeaponKnuckle::Build(parent); });
}

}  // namespace larkmoor
