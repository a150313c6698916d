#pragma once
/// Position, rotation and scale of a GameObject, and its place in the hierarchy. A Transform
/// owns its child GameObjects; roots are owned by their Scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace engine {

class Scene;

enum class Space { World = 0, Self = 1 };

class Transform final : public Object {
 public:
  ~Transform() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  const std::string& Name() const;

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& euler);

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& euler);
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = math::Up);
  void LookAt(const Transform& target, const Vector3& worldUp = math::Up);

  Transform* Parent() const { return _parent; }
  /// Reparents; nullptr makes it a root of its current scene. With `worldPositionStays` the
  /// world position, rotation and scale are kept, otherwise the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;

  std::size_t ChildCount() const { return _childTransforms.size(); }
  Transform* GetChild(std::size_t index) const;
  /// The children in order, without a copy. The list changes with the hierarchy: a loop whose
  /// body may add, remove or move children walks a copy of it (or walks by index).
  const std::vector<Transform*>& Children() const { return _childTransforms; }
  /// A direct child by name, or a path of names below this one ("Panel/StartButton").
  Transform* Find(std::string_view path) const;
  /// The first descendant with this name, depth first.
  Transform* FindDeep(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// "Root/Child/Leaf".
  std::string Path() const;

  /// Changes whenever this transform or one above it moves; lets other systems skip work.
  std::uint64_t Version() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Runtime;
  explicit Transform(GameObject& owner, std::shared_ptr<detail::LifeBlock> life);

  void MarkDirty();
  void UpdateWorld() const;
  std::unique_ptr<GameObject> DetachChild(GameObject& child);
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  void SetSceneRecursive(Scene* scene);

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  std::vector<Transform*> _childTransforms;  // the same children, as Children() hands them out
  std::uint64_t _childListVersion = 0;       // moves whenever a child comes, goes or moves

  Vector3 _localPosition{0.0f};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1.0f};

  mutable bool _worldDirty = true;
  mutable Matrix4x4 _localToWorld{1.0f};
  mutable Quaternion _worldRotation{1, 0, 0, 0};
  std::uint64_t _version = 0;
};

}  // namespace engine
