/*
 * Runs the engine's main loop and manages the life of scenes, components and services for the
 * single runtime a process may have. Step takes a frame through the services, scene loads, Start,
 * Update, coroutines, LateUpdate and rendering, and leaves queued destroys to the end. Components
 * come in through OnComponentAttached, are injected, woken and enabled at once or when the
 * outermost batch ends, and leave through a teardown that disables, notifies and then frees them.
 * The shared update list keeps null holes until the frame is over, so hooks may add or remove
 * components while it is walked.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;

// Depth first, each parent ahead of its children; the teardown hooks run in this order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (auto* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : _options(options),
      _random(std::random_device{}()),
      _screenWidth(options.screenWidth),
      _screenHeight(options.screenHeight) {
  // Throwing from the constructor means this destructor never runs, so currentRuntime still points
  // at the first runtime.
  if (currentRuntime) throw InvalidOperationError("Another engine runtime is already running in this process");
  currentRuntime = this;
  _activeScene = std::make_unique<Scene>("Untitled");
  _processScene = std::make_unique<Scene>("DontDestroyOnLoad");
}

Runtime::~Runtime() {
  // Must come before the pointer is cleared: hooks run by the teardown may call
  // Runtime::Current().
  TearDownEverything();
  currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw InvalidOperationError("No engine runtime is running");
  return *currentRuntime;
}

Runtime* Runtime::TryCurrent() {
  return currentRuntime;
}

// Every hook call goes through here. Only exceptions derived from std::exception have a message to
// log; others are reported by component and hook name alone.
template <class F>
void Runtime::Guard(Component& component, const char* hook, F&& call) {
  // As on the platform the game was written for: an exception in one hook is logged and the
  // frame goes on.
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(component.TypeName()) + "." + hook + " on '" + component.Name() +
                    "' threw: " + e.what());
  } catch (...) {
    Debug::LogError(std::string(component.TypeName()) + "." + hook + " on '" + component.Name() + "' threw");
  }
}

// ---------------------------------------------------------------------------------------------
// Frames

void Runtime::Step() {
  Step(_options.fixedDeltaTime);
}

void Runtime::Step(float deltaTime) {
  ++_frameCount;
  _deltaTime = deltaTime;
  _elapsedTime += deltaTime;
  _scheduler.SetFrame(_frameCount);

  // The service loops index and reread the size each round, so a service appended by a callback is
  // reached too and no iterator is left dangling.
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnInput();
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnUserInterface();
  // Ahead of RunStarts, so that active components of a scene loaded now get Start and their first
  // Update in this same frame.
  AdvanceSceneLoad();
  RunStarts();
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnPhysicsStep(deltaTime);
  RunUpdates(false);
  _scheduler.RunFramePhase(_frameCount, deltaTime);
  RunUpdates(true);
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnRender();
  _scheduler.RunEndOfFramePhase(_frameCount);
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnPresent();
  // Holes made by these destroys are closed by the compaction that follows, when no loop is
  // walking the list.
  RunDeferredDestroys();
  CompactUpdateList();
}

void Runtime::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::StepSeconds(double seconds) {
  // Whole frames: 1 s at 1/30 s is exactly 30 frames (rounded, not a drifting float sum).
  int frames = static_cast<int>(std::llround(seconds / _options.fixedDeltaTime));
  // Rounds to the nearest frame: at 1/30 s per frame, 0.04 s is 1.2 frames and runs 1, while 0.01
  // s is 0.3 and runs none.
  StepFrames(frames);
}

void Runtime::RunStarts() {
  if (_unstartedCount == 0) return;
  std::size_t remaining = 0;
  // The size is read again each round, so components attached by a Start hook are visited in this
  // pass as well.
  for (std::size_t i = 0; i < _updateList.size(); ++i) {
    Component* component = _updateList[i];
    if (!component || component->_started) continue;
    if (component->_awoken && !component->_destroyed && component->IsActiveAndEnabled()) {
      // Set before the hook, so a Start that throws is not tried again.
      component->_started = true;
      Guard(*component, "Start", [&] { component->Start(); });
    } else {
      ++remaining;
    }
  }
  // Recounted rather than decremented, because Unregister does not lower the count when an
  // unstarted component goes. With three waiting and one of them inactive, 1 is left and the next
  // frame looks again.
  _unstartedCount = remaining;
}

void Runtime::RunUpdates(bool late) {
  // Fixed before the loop: components attached by these hooks have had no Start yet and wait for a
  // later frame. Those removed meanwhile show up as null entries.
  const std::size_t count = _updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _updateList[i];
    if (!component || !component->_started || !component->IsActiveAndEnabled()) continue;
    if (late) {
      Guard(*component, "LateUpdate", [&] { component->LateUpdate(); });
    } else {
      Guard(*component, "Update", [&] { component->Update(); });
    }
  }
}

void Runtime::CompactUpdateList() {
  if (!_updateListHasHoles) return;
  std::erase(_updateList, nullptr);
  // Every slot must match its index again, or Unregister would clear another component's entry.
  // [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
  for (std::size_t i = 0; i < _updateList.size(); ++i) _updateList[i]->_updateSlot = static_cast<int>(i);
  _updateListHasHoles = false;
}

// ---------------------------------------------------------------------------------------------
// Components coming and going

Scene& Runtime::SceneForNewObject() {
  return _buildScene ? *_buildScene : *_activeScene;
}

void Runtime::OnComponentAttached(Component& component) {
  NoteHierarchyChange();
  // The remembered index lets Unregister find the entry without a search.
  component._updateSlot = static_cast<int>(_updateList.size());
  _updateList.push_back(&component);
  ++_unstartedCount;
  if (_batchDepth > 0) {
    // Kept as a Ref, so a component destroyed before the batch ends reads as null there and is
    // skipped.
    _batch.emplace_back(&component);
    return;
  }
  Inject(component, nullptr);
  if (component.GetGameObject().ActiveInHierarchy()) AwakeAndEnable(component);
}

void Runtime::Inject(Component& component, Resolver* resolver) {
  if (component._injected) return;
  // Marked before the injector runs and even when there is none, so injection is attempted once. A
  // failure is logged and the component still goes on to wake.
  component._injected = true;
  if (!component._injector) return;
  // A resolver passed in by the caller takes precedence over the one held by the object's scene.
  Resolver* source = resolver ? resolver : component.GetGameObject().GetScene()->GetResolver();
  try {
    component._injector(component, source);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Injection into ") + std::string(component.TypeName()) + " on '" + component.Name() +
                    "' failed: " + e.what());
  }
}

void Runtime::AwakeAndEnable(Component& component) {
  if (component._destroyed) return;
  if (!component._awoken) {
    component._awoken = true;
    Guard(component, "Awake", [&] { component.Awake(); });
  }
  // Checked after Awake, which may itself have disabled the component or deactivated its object.
  // An inactive object's component stays awake but not enabled until OnActivated comes back here.
  if (component._enabled && !component._enableCalled && component.GetGameObject().ActiveInHierarchy()) {
    // Set before the hooks, so a component switched off from inside them still gets its matching
    // Disable.
    component._enableCalled = true;
    Guard(component, "JoinSystems", [&] { component.JoinSystems(); });
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
  }
}

void Runtime::Disable(Component& component) {
  if (!component._enableCalled) return;
  // Cleared first, so a hook that leads back here does not run OnDisable twice. The two hooks
  // mirror the order used for enabling.
  component._enableCalled = false;
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
  Guard(component, "LeaveSystems", [&] { component.LeaveSystems(); });
}

void Runtime::OnActivated(GameObject& object) {
  NoteHierarchyChange();
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& component = *object._components[i];
    // Components of a hierarchy still being built wake when the build ends.
    if (!component._injected && _batchDepth > 0) continue;
    Inject(component, nullptr);
    AwakeAndEnable(component);
  }
}

void Runtime::OnDeactivated(GameObject& object) {
  NoteHierarchyChange();
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& component = *object._components[i];
    Disable(component);
    // Routines stop when the object is deactivated, whereas switching off just the component, in
    // OnComponentEnabledChanged, leaves them running.
    _scheduler.StopAllOf(&component);
  }
}

void Runtime::OnComponentEnabledChanged(Component& component) {
  NoteHierarchyChange();
  // Nothing is lost on an inactive object: OnActivated reads the enabled flag when the object
  // becomes active.
  if (!component.GetGameObject().ActiveInHierarchy() || component._destroyed) return;
  if (component._enabled) {
    if (!component._injected && _batchDepth > 0) return;
    AwakeAndEnable(component);
  } else {
    Disable(component);
  }
}

void Runtime::BeginBatch() {
  ++_batchDepth;
}

void Runtime::EndBatch(Resolver* resolver) {
  // Only the outermost call goes on. A nested build lowers the depth from 2 to 1 and leaves its
  // components to the outer call, whose resolver then serves the whole batch.
  if (--_batchDepth > 0) return;
  std::vector<Ref<Component>> batch;
  // Emptied before any hook runs, since an Awake that instantiates a prefab opens a batch of its
  // own and fills _batch again.
  batch.swap(_batch);
  // The whole hierarchy exists: inject everything first, then wake what is active.
  for (auto& ref : batch) {
    if (Component* component = ref.Get()) Inject(*component, resolver);
  }
  for (auto& ref : batch) {
    // Read again for each entry, because an earlier Awake may have destroyed this component.
    Component* component = ref.Get();
    if (component && component->GetGameObject().ActiveInHierarchy()) AwakeAndEnable(*component);
  }
}

GameObject* Runtime::Instantiate(const PrefabBuilder& prefab, Transform* parent, Resolver* resolver) {
  BeginBatch();
  GameObject* root = nullptr;
  try {
    root = prefab(parent);
  } catch (...) {
    // The batch has to be closed on failure too; otherwise the depth would stay above zero and
    // components attached later would never wake. What was built before the throw and is still
    // alive wakes here.
    EndBatch(resolver);
    throw;
  }
  EndBatch(resolver);
  return root;
}

void Runtime::Unregister(Component& component) {
  if (component._updateSlot >= 0) {
    // Leaves a hole instead of erasing, which would shift entries under a loop in progress. A slot
    // of -1 means not listed and makes a second call harmless.
    _updateList[static_cast<std::size_t>(component._updateSlot)] = nullptr;
    component._updateSlot = -1;
    _updateListHasHoles = true;
  }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Runtime::Destroy(Object* object, float delaySeconds) {
  if (!object || !object->IsAlive()) return;
  // A Transform shares its GameObject's life block, so it cannot end on its own.
  if (dynamic_cast<Transform*>(object)) {
    Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject");
    return;
  }
  // The object stays alive until the queue is run. Queuing it twice does no harm, as the second
  // Ref reads null once the first entry has been handled.
  _destroyQueue.push_back({Ref<Object>(object), delaySeconds});
}

void Runtime::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(*component);
  }
}

// Works in three passes over the subtree: disable all, then run OnDestroy, then end the lives.
// During OnDestroy, Refs to other objects of the hierarchy therefore still resolve. Memory is not
// freed here; that is left to the caller.
void Runtime::TearDownHierarchy(GameObject& root) {
  std::vector<GameObject*> all;
  CollectSubtree(root, all);
  for (auto* object : all) {
    for (std::size_t i = 0; i < object->_components.size(); ++i) Disable(*object->_components[i]);
  }
  for (auto* object : all) {
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
      Component& component = *object->_components[i];
      if (component._destroyed) continue;
      component._destroyed = true;
      _scheduler.StopAllOf(&component);
      // A component that never had Awake gets no OnDestroy, so the two hooks stay paired.
      if (component._awoken) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
      Unregister(component);
    }
  }
  for (auto* object : all) {
    for (auto& component : object->_components) component->Life()->alive = false;
    object->Life()->alive = false;
  }
}

void Runtime::DestroyGameObjectNow(GameObject& object) {
  if (!object.IsAlive()) return;
  TearDownHierarchy(object);
  // Detaching hands over the owning pointer, so the object is freed by the reset below, after its
  // hooks have finished.
  auto owned = object.GetTransform().DetachFromOwner();
  owned.reset();
  NoteHierarchyChange();
}

void Runtime::DestroyComponentNow(Component& component) {
  if (component._destroyed) return;
  Disable(component);
  component._destroyed = true;
  _scheduler.StopAllOf(&component);
  if (component._awoken) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  Unregister(component);
  component.Life()->alive = false;
  // Fetched before the erase, which frees the component and leaves the reference to it dangling.
  auto& list = component.GetGameObject()._components;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  NoteHierarchyChange();
}

void Runtime::RunDeferredDestroys() {
  // Destroys requested by OnDestroy hooks run in this same pass.
  for (int pass = 0; pass < 16 && !_destroyQueue.empty(); ++pass) {
    std::vector<PendingDestroy> queue;
    // Swapped out so that a hook calling Destroy appends to the member queue and not to the vector
    // being walked.
    queue.swap(_destroyQueue);
    std::vector<PendingDestroy> later;
    for (auto& entry : queue) {
      if (entry.delay > 1e-6) {
        entry.delay -= _deltaTime;
        // A remainder of 1e-6 or less counts as due, which absorbs rounding from the repeated
        // subtraction. Taking off 0.02 at a time, 0.05 becomes 0.03, 0.01 and then -0.01, so it is
        // due at the third.
        if (entry.delay > 1e-6) {
          later.push_back(std::move(entry));
          continue;
        }
      }
      if (Object* object = entry.object.Get()) DestroyImmediate(object);
    }
    for (auto& entry : later) _destroyQueue.push_back(std::move(entry));
    // Also true for an empty queue. If immediate requests remain, another pass follows; the limit
    // of 16 keeps hooks that go on requesting destroys from hanging the frame, and leftovers wait
    // for the next one.
    bool onlyDelayed =
        std::all_of(_destroyQueue.begin(), _destroyQueue.end(), [](const PendingDestroy& e) { return e.delay > 1e-6; });
    if (onlyDelayed) break;
  }
}

void Runtime::DontDestroyOnLoad(Object* object) {
  GameObject* gameObject = dynamic_cast<GameObject*>(object);
  if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->GetGameObject();
  if (!gameObject || !gameObject->IsAlive()) return;
  GameObject& root = gameObject->GetTransform().Root().GetGameObject();
  // Already kept across loads; moving it again would be pointless.
  if (root.GetScene() == _processScene.get()) return;
  auto owned = root.GetTransform().DetachFromOwner();
  if (!owned) return;
  root.GetTransform().SetSceneRecursive(_processScene.get());
  // The process scene now owns the root and, through it, the hierarchy. No life cycle hooks are
  // run by the move.
  _processScene->_roots.push_back(std::move(owned));
  NoteHierarchyChange();
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Runtime::LoadScene(std::string path) {
  if (!_registry.Find(path)) {
    Debug::LogError("Scene '" + path + "' couldn't be loaded: no scene is registered under that path");
    return;
  }
  // Only queued, so the calling hook finishes in its old scene. Without an operation or frames to
  // wait, the switch happens as soon as this entry reaches the front.
  _loads.push_back({std::move(path), nullptr, 0, 0});
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string path) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!_registry.Find(path)) {
    // The operation never completes, so a loading display simply stays; the log says why.
    Debug::LogError("Scene '" + path + "' couldn't be loaded: no scene is registered under that path");
    return operation;
  }
  // At least one frame, which also keeps the progress division in AdvanceSceneLoad away from zero.
  int frames = std::max(1, _options.asyncLoadFrames);
  _loads.push_back({std::move(path), operation, frames, frames});
  return operation;
}

void Runtime::AdvanceSceneLoad() {
  if (_loads.empty()) return;
  PendingLoad& load = _loads.front();
  if (load.operation && load.framesLeft > 0) {
    --load.framesLeft;
    // With three frames in total, progress reads 0.3, 0.6 and 0.9. The third frame carries on to
    // replace the scene, and the value becomes 1 only after that.
    load.operation->_progress =
        0.9f * static_cast<float>(load.framesTotal - load.framesLeft) / static_cast<float>(load.framesTotal);
    if (load.framesLeft > 0) return;
  }
  // Taken out of the queue before the switch, because hooks of either scene may queue another load
  // and invalidate the reference. At most one load completes per frame.
  PendingLoad finished = std::move(load);
  _loads.erase(_loads.begin());
  ReplaceActiveScene(finished.path);
  if (finished.operation) {
    // Progress and done are set first, so listeners of the completion event see a finished
    // operation.
    finished.operation->_progress = 1.0f;
    finished.operation->_done = true;
    finished.operation->_completed.Raise();
  }
}

void Runtime::UnloadScene(Scene& scene) {
  for (auto* root : scene.GetRootGameObjects()) {
    if (root->IsAlive()) TearDownHierarchy(*root);
  }
  // Objects are freed only after every root has had its hooks, and the scene's resolver is
  // released after them.
  scene._roots.clear();
  scene._resolver.reset();
  NoteHierarchyChange();
}

void Runtime::ReplaceActiveScene(const std::string& path) {
  // The path must be registered; both load calls check this before queuing.
  const SceneBuilder* builder = _registry.Find(path);
  // Services hear of the unload while the old scene and its objects still exist.
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnSceneUnloading(*_activeScene);
  UnloadScene(*_activeScene);
  _activeScene = std::make_unique<Scene>(path);
  _buildScene = _activeScene.get();
  // Holds back injection and Awake until the builder is done. If it throws, the error is logged
  // and the part already built still wakes in EndBatch.
  BeginBatch();
  try {
    (*builder)(*_activeScene);
  } catch (const std::exception& e) {
    Debug::LogError("Scene '" + path + "' failed to build: " + e.what());
  }
  _buildScene = nullptr;
  EndBatch(nullptr);
  for (std::size_t i = 0; i < _serviceOrder.size(); ++i) _serviceOrder[i]->OnSceneLoaded(*_activeScene);
}

// Returns Refs because the callers run hooks over the list, and one hook may destroy a component
// that comes later.
std::vector<Ref<Component>> Runtime::AwokenComponents() const {
  std::vector<Ref<Component>> found;
  ForEachGameObject(
      [&](GameObject& object) {
        for (const auto& component : object._components) {
          if (component->_awoken && !component->_destroyed) found.emplace_back(component.get());
        }
      },
      true);
  return found;
}

// ---------------------------------------------------------------------------------------------
// Application state

void Runtime::BeginQuit() {
  if (_quitting) return;
  // The hooks may change the hierarchy: the components are gathered first.
  for (const Ref<Component>& ref : AwokenComponents()) {
    if (Component* component = ref.Get()) {
      Guard(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
  }
  _quitting = true;
}

void Runtime::SetPaused(bool paused) {
  if (_paused == paused) return;
  // Changed before the hooks, so they already see the new state.
  _paused = paused;
  for (const Ref<Component>& ref : AwokenComponents()) {
    if (Component* component = ref.Get()) {
      Guard(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
  }
}

void Runtime::SetScreenSize(int width, int height) {
  _screenWidth = width;
  _screenHeight = height;
}

Runtime::SingletonSlot& Runtime::GetSingletonSlot(std::type_index type) {
  std::lock_guard lock(_singletonMutex);
  auto& slot = _singletons[type];
  // Each slot is allocated separately, so the returned reference stays valid as the map grows. The
  // lock covers this lookup, not the later use of the slot.
  if (!slot) slot = std::make_unique<SingletonSlot>();
  return *slot;
}

void Runtime::TearDownEverything() {
  if (_tornDown) return;
  _tornDown = true;
  // Does nothing if the application has already quit, so the quit hooks are not repeated.
  BeginQuit();
  _loads.clear();
  UnloadScene(*_activeScene);
  UnloadScene(*_processScene);
  // Follows the unloading, which stops the routines of the destroyed components; this ends the
  // rest, such as tasks without an owner.
  _scheduler.StopAll();
  _destroyQueue.clear();
  _batch.clear();
  // Services go last, newest first: components unregistered from them while being destroyed.
  for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) {
    for (auto& [type, service] : _services) {
      // _services owns the objects, while _serviceOrder only records creation order. If A was
      // added before B, B is freed first and can still reach A in its destructor.
      if (service.get() == *it) service.reset();
    }
  }
  _serviceOrder.clear();
  _services.clear();
}

}  // namespace engine
