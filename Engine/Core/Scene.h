#pragma once
/// A loaded scene: its root objects and the injection container its installers filled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Resolver.h"
#include "Engine/Core/Routine.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string path);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The path it was loaded by ("Larkmoor/Scenes/Title"); the process scene's is
  /// "DontDestroyOnLoad".
  const std::string& Path() const { return _path; }
  /// The last part of the path ("Title").
  std::string Name() const;

  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t RootCount() const { return _roots.size(); }
  /// A root by name, or an object by path from a root ("Canvas/StartButton").
  GameObject* Find(std::string_view nameOrPath) const;

  /// The container that injects this scene's components (set by the scene's installers).
  Resolver* GetResolver() const { return _resolver.get(); }
  void SetResolver(std::shared_ptr<Resolver> resolver) { _resolver = std::move(resolver); }

 private:
  friend class Runtime;
  friend class Transform;
  friend class GameObject;

  std::string _path;
  std::vector<std::unique_ptr<GameObject>> _roots;
  std::shared_ptr<Resolver> _resolver;
};

/// How a scene is built: a function that creates its objects into the scene being loaded
/// (GameObject::Create puts roots there) and, last, installs its bindings.
using SceneBuilder = std::function<void(Scene&)>;

/// The scenes a runtime can load, by path.
class SceneRegistry {
 public:
  void Register(std::string path, SceneBuilder builder);
  const SceneBuilder* Find(std::string_view path) const;
  std::vector<std::string> Paths() const;

 private:
  std::vector<std::pair<std::string, SceneBuilder>> _scenes;
};

/// A scene load in progress: progress rises from 0 to 1; done once the new scene replaced the
/// old one. Awaitable from engine coroutines.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  /// Raised once, when the load is done.
  Event<>& Completed() { return _completed; }

  WaitUntil operator co_await() const {
    return WaitUntil([this] { return _done; });
  }

 private:
  friend class Runtime;
  float _progress = 0.0f;
  bool _done = false;
  Event<> _completed;
};

}  // namespace engine
