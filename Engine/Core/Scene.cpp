/*
 * Looks up objects in a scene and builders in a registry by walking each list in stored order, so
 * the first match wins. Pointers handed out are borrowed: the scene or the registry keeps
 * ownership.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace engine {

Scene::Scene(std::string path) : _path(std::move(path)) {}

// Defined here because destroying the owned roots needs the complete GameObject, which the header
// only forward-declares.
Scene::~Scene() = default;

std::string Scene::Name() const {
  auto slash = _path.rfind('/');
  return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(_roots.size());
  for (auto& root : _roots) roots.push_back(root.get());
  return roots;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (auto& root : _roots) {
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a path that fails under one root is tried under the next.
    if (Transform* found = root->GetTransform().Find(nameOrPath.substr(slash + 1))) return &found->GetGameObject();
  }
  return nullptr;
}

void SceneRegistry::Register(std::string path, SceneBuilder builder) {
  for (auto& [existing, build] : _scenes) {
    if (existing == path) {
      build = std::move(builder);
      return;
    }
  }
  _scenes.emplace_back(std::move(path), std::move(builder));
}

const SceneBuilder* SceneRegistry::Find(std::string_view path) const {
  for (auto& [existing, build] : _scenes) {
    // Points into the vector: registering another path later may reallocate it and leave this
    // pointer dangling.
    if (existing == path) return &build;
  }
  return nullptr;
}

std::vector<std::string> SceneRegistry::Paths() const {
  std::vector<std::string> paths;
  for (auto& [path, build] : _scenes) paths.push_back(path);
  return paths;
}

}  // namespace engine
