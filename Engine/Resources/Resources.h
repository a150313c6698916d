#pragma once
/// Packaged things by path: prefabs (C++ builders registered under a path such as
/// "HUD/NPCHUD") and assets under the asset folders (text, and whatever a module registers a
/// loader for: textures, audio clips). A path that names nothing gives nullptr, never a crash.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace engine {

/// A packaged text file (JSON tables, text tables, puzzle files).
struct TextAsset {
  std::string name;
  std::string text;
};

/// A prefab: how to build its hierarchy. Instantiate runs the builder.
struct Prefab {
  std::string path;
  PrefabBuilder build;
};

/// The per-runtime registry behind the Resources facade.
class ResourceRegistry : public RuntimeService {
 public:
  ResourceRegistry();

  void RegisterPrefab(std::string path, PrefabBuilder builder);
  /// A loader for assets of type T: given a path without extension, returns the asset or nullptr.
  /// A type may have several (files on disk, pictures made in code); the newest is asked first
  /// and the next one only when it has nothing.
  template <class T>
  void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    _loaders[typeid(T)].push_back(
        [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> { return loader(path); });
  }

  /// Whether a loader for assets of `type` has been registered.
  bool HasLoader(std::type_index type) const { return _loaders.contains(type); }

  std::shared_ptr<Prefab> FindPrefab(const std::string& path) const;
  std::shared_ptr<void> LoadRaw(std::type_index type, const std::string& path);

  /// Folders searched for assets, in order: at first those of ThisProgramsAssets() (AssetFolders.h).
  const std::vector<std::filesystem::path>& AssetFolders() const { return _folders; }
  void AddAssetFolder(std::filesystem::path folder, bool first = false);
  /// The first file `<folder>/<path><ext>` that exists, trying each extension in turn.
  std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                const std::vector<std::string>& extensions) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Prefab>> _prefabs;
  std::unordered_map<std::type_index, std::vector<std::function<std::shared_ptr<void>(const std::string&)>>> _loaders;
  std::unordered_map<std::string, std::shared_ptr<void>> _cache;
  std::vector<std::filesystem::path> _folders;
};

class Resources {
 public:
  /// The asset of type T at `path` (cached), or nullptr. Prefab and TextAsset are built in.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    if constexpr (std::is_same_v<T, Prefab>) {
      return Registry().FindPrefab(path);
    } else {
      return std::static_pointer_cast<T>(Registry().LoadRaw(typeid(T), path));
    }
  }
  static ResourceRegistry& Registry();
};

/// Builds a prefab's hierarchy under `parent` and wakes it (injected from its scene's container).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabBuilder& builder, Transform* parent = nullptr);

}  // namespace engine
