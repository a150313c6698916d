/*
 * Keeps the local position, rotation and scale as the source of truth and derives the world matrix
 * and world rotation from them on demand. Local setters end in MarkDirty, which flags the whole
 * subtree and gives it new version numbers; reads of world position, rotation or matrix call
 * UpdateWorld, which recomputes only when flagged and asks the parent first. World setters convert
 * into the parent's space and go through the local ones. The hierarchy methods move ownership of
 * GameObjects between a parent's child list and the scene's roots, keeping the parallel pointer
 * list in the same order.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {
// One counter serves all transforms, so a version number is handed out once: the first change gets
// 1, and 0 means never marked dirty.
std::atomic<std::uint64_t> lastVersion{0};

void HierarchyChanged() {
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->NoteHierarchyChange();
}
}  // namespace

Transform::Transform(GameObject& owner, std::shared_ptr<detail::LifeBlock> life)
    : Object(std::move(life)), _gameObject(&owner) {}

Transform::~Transform() = default;

const std::string& Transform::Name() const {
  return _gameObject->Name();
}

// There is no early exit for an already dirty transform: the version must still change on a second
// move, or a system comparing versions would miss it.
void Transform::MarkDirty() {
  _worldDirty = true;
  _version = ++lastVersion;
  for (auto& child : _children) child->GetTransform().MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!_worldDirty) return;
  // The product applies right to left: scale, then rotation, then translation. With scale 2, no
  // rotation and position (5, 0, 0), the local point (1, 0, 0) lands at 7 on x, not 12.
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(Matrix4x4(1.0f), _localScale);
  if (_parent) {
    _localToWorld = _parent->LocalToWorldMatrix() * local;
    // Rotation is composed apart from the matrix, whose columns also carry scale.
    _worldRotation = _parent->Rotation() * _localRotation;
  } else {
    _localToWorld = local;
    _worldRotation = _localRotation;
  }
  _worldDirty = false;
}

void Transform::SetLocalPosition(const Vector3& position) {
  _localPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
  _localScale = scale;
  MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const {
  return math::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& euler) {
  SetLocalRotation(math::Euler(euler));
}

Vector3 Transform::Position() const {
  UpdateWorld();
  return Vector3(_localToWorld[3]);
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // local.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
  return math::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(const Vector3& euler) {
  SetRotation(math::Euler(euler));
}

// Multiplies scales axis by axis up the chain and ignores rotation, so under a rotated, unevenly
// scaled parent it only approximates the matrix.
Vector3 Transform::LossyScale() const {
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::Forward() const {
  return Rotation() * math::Forward;
}
Vector3 Transform::Right() const {
  return Rotation() * math::Right;
}
Vector3 Transform::Up() const {
  return Rotation() * math::Up;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return _localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return Vector3(LocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(WorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return glm::inverse(Rotation()) * direction;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion delta = math::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    SetLocalRotation(_localRotation * delta);
  } else {
    SetRotation(delta * Rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  SetRotation(math::LookRotation(worldPosition - Position(), Rotation(), worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.Position(), worldUp);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

// Starts at this transform, so it is true for itself; SetParent needs that to refuse a transform
// as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < _childTransforms.size() ? _childTransforms[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // For "Panel/StartButton" the first pass takes "Panel" and leaves "StartButton"; the second
  // finds no slash and empties the path. An empty path returns this transform. Only the first
  // child of a given name is followed, with no backtracking into a second one.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : current->_children) {
      if (child->Name() == name) {
        next = &child->GetTransform();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (auto& child : _children) {
    if (child->Name() == name) return &child->GetTransform();
    if (auto* found = child->GetTransform().FindDeep(name)) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : _gameObject->GetScene()->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == _gameObject) return static_cast<int>(i);
  }
  return -1;
}

// The index counts places after this object has been taken out. In [A, B, C], moving A to 2 leaves
// [B, C], and inserting at 2 gives [B, C, A]; larger values clamp to the same place.
void Transform::SetSiblingIndex(int index) {
  auto& siblings = _parent ? _parent->_children : _gameObject->GetScene()->_roots;
  int current = GetSiblingIndex();
  if (current < 0) return;
  auto self = std::move(siblings[static_cast<std::size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
  // Only a parent keeps a second list of child pointers; it gets the same erase and insert so both
  // stay matched index for index. Roots have just the scene's list.
  if (_parent) {
    auto& list = _parent->_childTransforms;
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, this);
    ++_parent->_childListVersion;
  }
  MarkDirty();
  HierarchyChanged();
}

void Transform::SetAsLastSibling() {
  const auto& siblings = _parent ? _parent->_children : _gameObject->GetScene()->_roots;
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

std::string Transform::Path() const {
  return _parent ? _parent->Path() + "/" + Name() : Name();
}

std::uint64_t Transform::Version() const {
  return _version;
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject& child) {
  for (auto it = _children.begin(); it != _children.end(); ++it) {
    if (it->get() == &child) {
      auto owned = std::move(*it);
      // The pointer goes first, while the iterator still yields the child's index; erasing from
      // _children invalidates it.
      _childTransforms.erase(_childTransforms.begin() + (it - _children.begin()));
      _children.erase(it);
      ++_childListVersion;
      return owned;
    }
  }
  return nullptr;
}

std::unique_ptr<GameObject> Transform::DetachFromOwner() {
  if (_parent) return _parent->DetachChild(*_gameObject);
  auto& roots = _gameObject->GetScene()->_roots;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() == _gameObject) {
      auto owned = std::move(*it);
      roots.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  auto& transform = child->GetTransform();
  transform._parent = this;
  transform.SetSceneRecursive(_gameObject->GetScene());
  if (index < 0 || index >= static_cast<int>(_children.size())) {
    _children.push_back(std::move(child));
    _childTransforms.push_back(&transform);
  } else {
    _children.insert(_children.begin() + index, std::move(child));
    _childTransforms.insert(_childTransforms.begin() + index, &transform);
  }
  ++_childListVersion;
  HierarchyChanged();
}

void Transform::SetSceneRecursive(Scene* scene) {
  _gameObject->_scene = scene;
  for (auto& child : _children) child->GetTransform().SetSceneRecursive(scene);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // World values are read before detaching, while _parent is still the old one; SetPosition and
  // SetRotation below then solve against the new parent.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  auto owned = DetachFromOwner();
  if (!owned) return;
  if (parent) {
    parent->AdoptChild(std::move(owned));
  } else {
    _parent = nullptr;
    _gameObject->GetScene()->_roots.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3(1.0f);
    // World scale 2 under a parent of scale 4 gives local 0.5. The floor of 1e-6 avoids a division
    // by zero on a flat parent axis.
    SetLocalScale(scale / glm::max(parentScale, Vector3(1e-6f)));
  } else {
    MarkDirty();
  }
  HierarchyChanged();
  _gameObject->UpdateActiveInHierarchy(_parent ? _parent->GetGameObject().ActiveInHierarchy() : true);
}

}  // namespace engine
