#pragma once
/// One running game: its scenes, objects, component lists, routines, time and services. Every
/// static facade (Time, SceneManager, Object::Destroy, Random, ...) works on the current
/// runtime, so two runtimes in one process (one after the other) share nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeService.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Scheduler.h"

namespace engine {

/// A function that builds a hierarchy under `parent` and returns its root: how prefabs and
/// templates are written.
using PrefabBuilder = std::function<GameObject*(Transform* parent)>;

struct RuntimeOptions {
  /// The frame time of Step() (1/30 s: the game's target rate).
  float fixedDeltaTime = 1.0f / 30.0f;
  /// Frames an asynchronous scene load takes before it replaces the scene.
  int asyncLoadFrames = 6;
  int screenWidth = 540;
  int screenHeight = 960;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime of this process now; throws when there is none.
  static Runtime& Current();
  static Runtime* TryCurrent();

  // Frames.
  /// One frame with the fixed frame time.
  void Step();
  /// One frame of `deltaTime` seconds.
  void Step(float deltaTime);
  void StepFrames(int frames);
  /// Whole frames until `seconds` have passed (30 frames a second at the fixed rate).
  void StepSeconds(double seconds);
  std::uint64_t FrameCount() const { return _frameCount; }
  float DeltaTime() const { return _deltaTime; }
  double ElapsedTime() const { return _elapsedTime; }
  float FixedDeltaTime() const { return _options.fixedDeltaTime; }
  const RuntimeOptions& Options() const { return _options; }

  // Scenes.
  SceneRegistry& Scenes() { return _registry; }
  Scene& ActiveScene() { return *_activeScene; }
  Scene& ProcessScene() { return *_processScene; }
  /// Replaces the active scene at the start of the next frame.
  void LoadScene(std::string path);
  /// Replaces the active scene after a few frames of rising progress.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string path);
  bool IsLoadingScene() const { return !_loads.empty(); }

  // Objects.
  void Destroy(Object* object, float delaySeconds = 0.0f);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);
  /// Builds a prefab's hierarchy, injects it from `resolver` (or its scene's container), then
  /// runs Awake and OnEnable for its active components.
  GameObject* Instantiate(const PrefabBuilder& prefab, Transform* parent = nullptr, Resolver* resolver = nullptr);
  /// Calls `visit` on every object of the active and process scenes, depth first. `visit` must
  /// not change the hierarchy (collect what it finds, then act on that).
  template <class Visit>
  void ForEachGameObject(Visit&& visit, bool includeInactive) const;
  /// Counts changes of the scenes' structure: objects made, destroyed, moved, reordered,
  /// activated or deactivated, and components added, removed, enabled or disabled. A system
  /// that keeps something drawn from the hierarchy rebuilds it when this has moved.
  std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
  void NoteHierarchyChange() { ++_hierarchyVersion; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Services.
  template <class T>
  T& GetService();
  template <class T>
  T* FindService() const;

  // Application state.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  /// Asks the loop to stop after this frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  /// True once OnApplicationQuit has been sent.
  bool IsQuitting() const { return _quitting; }
  /// Sends OnApplicationQuit to every component, then marks the runtime as quitting.
  void BeginQuit();
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  void SetScreenSize(int width, int height);

  std::mt19937& RandomEngine() { return _random; }

  /// One slot per singleton type: the instance and the lock its creation takes.
  struct SingletonSlot {
    Ref<Component> instance;
    std::mutex creationLock;
  };
  SingletonSlot& GetSingletonSlot(std::type_index type);

  detail::Scheduler& GetScheduler() { return _scheduler; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct PendingLoad {
    std::string path;
    std::shared_ptr<AsyncOperation> operation;
    int framesLeft;
    int framesTotal;
  };
  struct PendingDestroy {
    Ref<Object> object;
    double delay;
  };

  // Called by GameObject and Component.
  void OnComponentAttached(Component& component);
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void OnComponentEnabledChanged(Component& component);
  Scene& SceneForNewObject();

  void BeginBatch();
  void EndBatch(Resolver* resolver);
  void Inject(Component& component, Resolver* resolver);
  void AwakeAndEnable(Component& component);
  void Disable(Component& component);
  void DestroyGameObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void TearDownHierarchy(GameObject& object);
  void Unregister(Component& component);

  void AdvanceSceneLoad();
  void ReplaceActiveScene(const std::string& path);
  void UnloadScene(Scene& scene);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDeferredDestroys();
  void CompactUpdateList();
  void TearDownEverything();
  template <class F>
  void Guard(Component& component, const char* hook, F&& call);
  template <class Visit>
  static void Walk(GameObject& object, Visit& visit, bool includeInactive);
  /// Every awoken component of the scenes, for hooks that may change the hierarchy.
  std::vector<Ref<Component>> AwokenComponents() const;

  RuntimeOptions _options;
  SceneRegistry _registry;
  std::unique_ptr<Scene> _activeScene;
  std::unique_ptr<Scene> _processScene;
  Scene* _buildScene = nullptr;
  std::vector<PendingLoad> _loads;

  std::vector<Component*> _updateList;
  std::size_t _unstartedCount = 0;
  bool _updateListHasHoles = false;
  int _batchDepth = 0;
  std::vector<Ref<Component>> _batch;
  std::vector<PendingDestroy> _destroyQueue;

  std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> _services;
  std::vector<RuntimeService*> _serviceOrder;
  std::mutex _singletonMutex;
  std::unordered_map<std::type_index, std::unique_ptr<SingletonSlot>> _singletons;

  detail::Scheduler _scheduler;
  std::mt19937 _random;
  std::uint64_t _frameCount = 0;
  std::uint64_t _hierarchyVersion = 0;
  float _deltaTime = 0.0f;
  double _elapsedTime = 0.0;
  int _targetFrameRate = -1;
  int _screenWidth;
  int _screenHeight;
  bool _quitRequested = false;
  bool _quitting = false;
  bool _paused = false;
  bool _tornDown = false;
  Runtime* _previous = nullptr;
};

template <class Visit>
void Runtime::Walk(GameObject& object, Visit& visit, bool includeInactive) {
  if (!object.IsAlive() || (!includeInactive && !object.ActiveInHierarchy())) return;
  visit(object);
  for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), visit, includeInactive);
}

template <class Visit>
void Runtime::ForEachGameObject(Visit&& visit, bool includeInactive) const {
  for (const Scene* scene : {_activeScene.get(), _processScene.get()}) {
    for (const auto& root : scene->_roots) Walk(*root, visit, includeInactive);
  }
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  ForEachGameObject(
      [&](GameObject& object) {
        for (const auto& component : object.Components()) {
          if (component->_destroyed) continue;
          if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
      },
      includeInactive);
  return found;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachGameObject(
      [&](GameObject& object) {
        for (const auto& component : object.Components()) {
          if (found != nullptr) return;
          if (!component->_destroyed) found = dynamic_cast<T*>(component.get());
        }
      },
      includeInactive);
  return found;
}

template <class T>
T& Runtime::GetService() {
  auto it = _services.find(typeid(T));
  if (it != _services.end()) return static_cast<T&>(*it->second);
  std::unique_ptr<T> service;
  if constexpr (std::is_constructible_v<T, Runtime&>) {
    service = std::make_unique<T>(*this);
  } else {
    service = std::make_unique<T>();
  }
  T& ref = *service;
  _serviceOrder.push_back(service.get());
  _services.emplace(typeid(T), std::move(service));
  return ref;
}

template <class T>
T* Runtime::FindService() const {
  auto it = _services.find(typeid(T));
  return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  return Runtime::Current().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
