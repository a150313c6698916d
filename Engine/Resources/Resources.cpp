/*
 * Keeps the prefabs and assets that game code asks for by path. Prefabs are looked up directly
 * among the registered builders. Other assets go through LoadRaw, which consults the cache and
 * then the loaders of the requested type; the text loader set up in the constructor finds its
 * files through FindFile.
 */
#include "Engine/Resources/Resources.h"

#include <fstream>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/AssetFolders.h"

namespace engine {

ResourceRegistry::ResourceRegistry() : _folders(ThisProgramsAssets().folders) {
  // The loader captures this, so the registry must stay at the same address. The empty extension
  // comes first, which lets a path that already carries its extension match as it stands.
  RegisterLoader<TextAsset>([this](const std::string& path) -> std::shared_ptr<TextAsset> {
    auto file = FindFile(path, {"", ".json", ".txt", ".csv", ".bytes"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{file->stem().string(), text.str()});
  });
}

void ResourceRegistry::RegisterPrefab(std::string path, PrefabBuilder builder) {
  auto prefab = std::make_shared<Prefab>(Prefab{path, std::move(builder)});
  // Registering a path again replaces its prefab; whoever holds the old shared pointer keeps the
  // old one.
  _prefabs[std::move(path)] = std::move(prefab);
}

std::shared_ptr<Prefab> ResourceRegistry::FindPrefab(const std::string& path) const {
  auto it = _prefabs.find(path);
  return it == _prefabs.end() ? nullptr : it->second;
}

std::shared_ptr<void> ResourceRegistry::LoadRaw(std::type_index type, const std::string& path) {
  // The type is part of the key because the same path may be loaded as several types, and Load
  // casts the untyped pointer back to T without a check.
  std::string key = std::string(type.name()) + "|" + path;
  if (auto it = _cache.find(key); it != _cache.end()) return it->second;
  auto loaders = _loaders.find(type);
  if (loaders == _loaders.end()) return nullptr;
  std::shared_ptr<void> asset;
  // A loader that throws a std::exception is logged and treated as having nothing, so the next
  // older one still gets its turn.
  for (auto loader = loaders->second.rbegin(); loader != loaders->second.rend() && !asset; ++loader) {
    try {
      asset = (*loader)(path);
    } catch (const std::exception& e) {
      Debug::LogError("Loading '" + path + "' failed: " + e.what());
    }
  }
  // Only successes are cached: a missing asset is looked for again on the next call and may turn
  // up after AddAssetFolder.
  if (asset) _cache[key] = asset;
  return asset;
}

void ResourceRegistry::AddAssetFolder(std::filesystem::path folder, bool first) {
  if (first) {
    _folders.insert(_folders.begin(), std::move(folder));
  } else {
    _folders.push_back(std::move(folder));
  }
}

std::optional<std::filesystem::path> ResourceRegistry::FindFile(const std::string& path,
                                                                const std::vector<std::string>& extensions) const {
  // Paths are relative names inside the asset folders: never absolute, never climbing out.
  std::filesystem::path relative(path);
  if (relative.is_absolute()) return std::nullopt;
  for (auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  // Folder order outranks extension order: any match in the first folder wins over the second
  // folder. The extension is appended, not substituted, so "a.b" is tried as "a.b.json".
  for (auto& folder : _folders) {
    for (auto& extension : extensions) {
      std::filesystem::path candidate = folder / (path + extension);
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

ResourceRegistry& Resources::Registry() { return Runtime::Current().GetService<ResourceRegistry>(); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Instantiate(prefab.build, parent); }

GameObject* Instantiate(const PrefabBuilder& builder, Transform* parent) {
  return Runtime::Current().Instantiate(builder, parent, nullptr);
}

}  // namespace engine
