/*
 * Turns the character and clothes tables into prefab registrations and adds the loaders those
 * prefabs depend on. ModelEntries pairs the rows into paths, with the ids and detail level behind
 * each; RegisterArt gives each entry a factory, while CharacterModelPaths returns just the paths,
 * so both follow the same pairing rules. The factories share one StudentModels and with it one
 * cache of assembled meshes. Registering assembles no student model: that work starts when a
 * factory is called.
 */
#include "Larkmoor/Art/ArtRegistry.h"

#include <array>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/TextureLoader.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/CharacterAnimationTemplate.h"
#include "Larkmoor/Art/CharacterModel.h"
#include "Larkmoor/Art/WeaponKnuckle.h"
#include "Larkmoor/Common/MasterData/Entity_Character.h"
#include "Larkmoor/Common/MasterData/Entity_Clothes.h"
#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {
namespace {

// Endings of the prefab paths. The part files take theirs from ModelDetailSuffixes, so a change to
// the naming has to be made in both places.
constexpr std::array<std::pair<const char*, ModelDetail>, 3> Suffixes = {{
    {"_h", ModelDetail::High},
    {"_m", ModelDetail::Middle},
    {"_l", ModelDetail::Low},
}};

/// One model path: which character in which clothes it draws.
struct ModelEntry {
  std::string path;
  std::string leaf;
  int characterId;
  int clothesId;
  ModelDetail detail;
};

std::vector<ModelEntry> ModelEntries(const std::string& characterTable, const std::string& clothesTable) {
  std::vector<ModelEntry> entries;
  // Read as the repositories read them: a row with an unreadable field is logged and draws
  // nothing of what it lacks; a table that cannot be read at all gives no models.
  std::string error;
  const auto characters = ReadMasterSheet<Entity_Character::Param>("MasterData/Character", characterTable, error);
  if (!characters) engine::Debug::LogWarning("No student models from MasterData/Character: it " + error);
  // Clothes are not read once the characters have failed, so a broken character table gives one
  // warning, with its own reason in `error`.
  const auto clothes =
      characters ? ReadMasterSheet<Entity_Clothes::Param>("MasterData/Clothes", clothesTable, error) : nullptr;
  if (characters && !clothes) engine::Debug::LogWarning("No student models from MasterData/Clothes: it " + error);
  if (!characters || !clothes) return entries;
  // A clothes row whose characterId matches no character adds nothing. Character path "Aoi/Models
  // Mecanim" and clothes path "f02_blazer_000" give three entries, the first with path "Aoi/Models
  // Mecanim/f02_blazer_000_h" and leaf "f02_blazer_000_h".
  for (const Entity_Clothes::Param& row : clothes->list) {
    for (const Entity_Character::Param& character : characters->list) {
      if (character.id != row.characterId) continue;
      for (const auto& [suffix, detail] : Suffixes) {
        entries.push_back({character.path + "/" + row.path + suffix, row.path + suffix, character.id, row.id, detail});
      }
    }
  }
  return entries;
}

std::string TableText(engine::ResourceRegistry& registry, const std::string& path) {
  // The cast checks nothing at run time, so the type asked for and the type cast to have to stay
  // the same.
  auto asset = std::static_pointer_cast<engine::TextAsset>(registry.LoadRaw(typeid(engine::TextAsset), path));
  return asset ? asset->text : std::string();
}

void RegisterModel(engine::ResourceRegistry& registry, const std::shared_ptr<StudentModels>& models,
                   const ModelEntry& entry) {
  // Capturing `models` by value keeps the shared builder alive after RegisterArt returns; `entry`
  // is copied because the caller's is a temporary or an element of one.
  registry.RegisterPrefab(entry.path, [models, entry](engine::Transform* parent) {
    return models->Build(entry.characterId, entry.clothesId, entry.detail, entry.leaf, parent);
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
  // Models and pictures are files: the hair pictures, the students' parts, the weapon.
  engine::RegisterModelLoader(registry);
  // A texture loader that is already registered stays in place.
  if (!registry.HasLoader(typeid(engine::Texture))) engine::RegisterTextureLoader(registry);
  auto models = std::make_shared<StudentModels>(StudentLooks::Load());
  for (const auto& entry :
       ModelEntries(TableText(registry, "MasterData/Character"), TableText(registry, "MasterData/Clothes"))) {
    RegisterModel(registry, models, entry);
  }
  // The appearance loader's test models, whatever the tables hold.
  RegisterModel(registry, models, {"Aoi/Models Mecanim/f02_blazer_000_l", "f02_blazer_000_l", 1, 24, ModelDetail::Low});
  RegisterModel(registry, models,
                {"Aoi/Models Mecanim/f02_schoolwear_000_h", "f02_schoolwear_000_h", 1, 25, ModelDetail::High});
  RegisterModel(registry, models,
                {"Taichi/Models Mecanim/m01_blazer_100_l", "m01_blazer_100_l", 2, 109, ModelDetail::Low});

  registry.RegisterPrefab(CharacterAnimationTemplate::Path,
                          [](engine::Transform* parent) { return CharacterAnimationTemplate::Build(parent); });
  registry.RegisterLoader<engine::RuntimeAnimatorController>(
      [](const std::string& path) { return CharacterAnimationTemplate::MakeController(path); });

  registry.RegisterPrefab(WeaponKnuckle::Path, [](engine::Transform* parent) { return WeaponKnuckle::Build(parent); });
}

}  // namespace larkmoor
