#pragma once
/// An object in a scene: a name, a tag, a layer, an active flag, a Transform and the components
/// it owns. Kept small on purpose: behaviour lives in components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  /// A new active object under `parent`, or a root of the scene being built (during a scene
  /// load or an instantiation) or else of the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene* GetScene() const { return _scene; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activating runs Awake (first time) and OnEnable; deactivating runs OnDisable and stops the
  /// routines of every component that becomes inactive, this object's and its children's.
  void SetActive(bool active);

  /// Adds a component built from `args`. Outside a scene load or instantiation its Awake and
  /// OnEnable run before this returns (when the object is active).
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// An active object by name, or by path from a scene root ("Canvas/Header/TitleButton").
  static GameObject* Find(std::string_view nameOrPath);

 private:
  friend class Transform;
  friend class Scene;
  friend class Runtime;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  Scene* _scene = nullptr;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  raw->_injector = detail::MakeInjector<T>();
  raw->_typeName = TypeName<T>();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& component : _components) {
    if (!component->_destroyed) {
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (auto& component : _components) {
    if (component->_destroyed) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (auto* own = GetComponent<T>()) return own;
  for (std::size_t i = 0; i < _transform.ChildCount(); ++i) {
    if (auto* found = _transform.GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !_activeInHierarchy) return found;
  auto own = GetComponents<T>();
  found.insert(found.end(), own.begin(), own.end());
  for (std::size_t i = 0; i < _transform.ChildCount(); ++i) {
    auto below = _transform.GetChild(i)->GetGameObject().GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &_transform; t; t = t->Parent()) {
    if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
