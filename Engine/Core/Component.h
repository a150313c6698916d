#pragma once
/// Base of every behaviour attached to a GameObject. The engine calls the hooks below in the
/// documented frame order (docs/ARCHITECTURE.md); override the ones you need.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Resolver.h"
#include "Engine/Core/Routine.h"

namespace engine {

class Collider;
class StateWriter;
struct ControllerColliderHit;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;
  /// The component's type, namespace-qualified ("larkmoor::GameData").
  std::string_view TypeName() const { return _typeName; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  bool Enabled() const { return _enabled; }
  /// Disabling calls OnDisable but leaves the component's routines running.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  /// Runs `routine` up to its first wait now, then on the frames its waits name. It stops when
  /// this component is destroyed or its object deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  using Injector = void (*)(Component&, Resolver*);

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// For engine components that a system walks each frame (renderers, colliders, canvases):
  /// join that system's list here, leave it in LeaveSystems. The runtime calls JoinSystems just
  /// before OnEnable and LeaveSystems just after OnDisable, which every enabled component gets
  /// before it is destroyed; game code keeps to OnEnable and OnDisable.
  virtual void JoinSystems() {}
  virtual void LeaveSystems() {}

  // Physics hooks (the physics module defines these types and calls these).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  /// Adds what a player can see of this component to the scene dump's "state" of its object
  /// (see docs/PLAYING-FROM-OUTSIDE.md); nothing by default.
  virtual void WriteState(StateWriter& /*state*/) const {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* _gameObject = nullptr;
  std::string_view _typeName;
  Injector _injector = nullptr;
  bool _enabled = true;
  bool _injected = false;
  bool _awoken = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not since
  bool _started = false;
  bool _destroyed = false;  // OnDestroy ran or is queued to
  int _updateSlot = -1;
};

namespace detail {

/// Calls T::Construct with what the resolver holds, when T declares one.
template <class T>
Component::Injector MakeInjector() {
  if constexpr (requires { &T::Construct; }) {
    return [](Component& component, Resolver* resolver) {
      using Traits = ConstructTraits<decltype(&T::Construct)>;
      auto& object = static_cast<T&>(component);
      if constexpr (Traits::Arity == 0) {
        object.Construct();
      } else {
        if (!resolver) {
          throw MissingBindingError(std::string(engine::TypeName<T>()) +
                                    " needs injection but its scene has no container");
        }
        Traits::Call(object, *resolver, engine::TypeName<T>());
      }
    };
  } else {
    return nullptr;
  }
}

}  // namespace detail
}  // namespace engine
