/*
 * Builds the tree of scene objects, passes activation down it and looks objects up, and implements
 * the component calls that go through the owning object or the runtime. A parent owns its children
 * and a scene owns its roots, so the pointers handed out are not owning. State is changed here
 * first and the runtime is told afterwards, so hooks it runs see the new values.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this, Life()) {}

GameObject::~GameObject() {
  // Children first, then components, while this object is still whole.
  _transform._childTransforms.clear();
  // The child transforms list is already empty here, so nothing run by the children's destruction
  // can reach a dying child through it.
  _transform._children.clear();
  _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  if (parent) {
    parent->AdoptChild(std::move(owned));
    // Copied directly, with no activation pass, because a new object has no components to notify.
    // Under an inactive parent it is active itself but not in the hierarchy.
    object->_activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
  } else {
    Runtime& runtime = Runtime::Current();
    Scene& scene = runtime.SceneForNewObject();
    object->_scene = &scene;
    scene._roots.push_back(std::move(owned));
    runtime.NoteHierarchyChange();
  }
  return object;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("A layer is 0 to 31, not " + std::to_string(layer));
  _layer = layer;
}

// The owner is set and the component listed before the runtime hears of it, so a hook run from
// there can already use its object and find the component through GetComponent.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  Runtime::Current().OnComponentAttached(ref);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Runtime::Current().NoteHierarchyChange();
  // A root counts as having an active parent. Under an inactive parent, SetActive(true) changes
  // only the object's own flag, and no hooks run until the parent is activated.
  UpdateActiveInHierarchy(_transform.Parent() ? _transform.Parent()->GetGameObject().ActiveInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && _activeSelf;
  // An unchanged result ends the walk for the whole subtree: a child switched off by itself stays
  // off when its parent is activated, and so does everything below it.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  Runtime& runtime = Runtime::Current();
  if (now) {
    runtime.OnActivated(*this);
  } else {
    runtime.OnDeactivated(*this);
  }
  // The hooks just called may add, remove or reorder children: walk by index and start again
  // when the list changed (a child already updated returns at once), so none is left stale.
  const auto& children = _transform.Children();
  std::uint64_t listVersion = _transform._childListVersion;
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->GetGameObject().UpdateActiveInHierarchy(now);
    if (_transform._childListVersion != listVersion) {
      listVersion = _transform._childListVersion;
      // The loop's increment wraps this to 0, so the walk restarts at the first child.
      i = static_cast<std::size_t>(-1);
    }
  }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Runtime& runtime = Runtime::Current();
  if (nameOrPath.find('/') != std::string_view::npos) {
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.ProcessScene()}) {
      GameObject* found = scene->Find(nameOrPath);
      // An inactive match in the active scene does not end the search; the process scene is still
      // tried.
      if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  runtime.ForEachGameObject(
      [&](GameObject& object) {
        // The walk goes on after a match, so this test keeps the first one.
        if (!found && object.Name() == nameOrPath) found = &object;
      },
      false);
  return found;
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}
const std::string& Component::Name() const {
  return _gameObject->Name();
}
const std::string& Component::Tag() const {
  return _gameObject->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return _gameObject->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _gameObject->ActiveInHierarchy();
}

// Setting the current value again does nothing, so the runtime is told only of real changes.
void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  Runtime::Current().OnComponentEnabledChanged(*this);
}

// A return of 0 means no routine is running: either the Routine was empty or the object is
// inactive.
RoutineHandle Component::StartCoroutine(Routine routine) {
  auto handle = routine.Release();
  if (!handle) return 0;
  if (!_gameObject->ActiveInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + _gameObject->Name() +
                      "' is inactive");
    detail::WaitRegistration::AdoptRoot(handle, handle.promise(), this);
    // This stops the component's other routines too, not just the one passed in.
    StopAllCoroutines();
    return 0;
  }
  return detail::WaitRegistration::AdoptRoot(handle, handle.promise(), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  Runtime::Current().GetScheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  Runtime::Current().GetScheduler().StopAllOf(this);
}

}  // namespace engine
