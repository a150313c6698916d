#pragma once
/// Base of everything that lives in a scene (GameObject, Transform, Component): an identity and
/// a life block that every Ref<T> to the object shares, so a destroyed object reads as null.
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Transform;

namespace detail {
/// Shared between an object and every handle to it; `alive` turns false when it is destroyed.
struct LifeBlock {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return _instanceId; }
  /// False once the object has been destroyed (after the end of the frame of its Destroy).
  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<detail::LifeBlock>& Life() const { return _life; }

  /// Destroys a GameObject (with its children) or a Component at the end of this frame, or
  /// after `delaySeconds`.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  /// Destroys at once. For tools and tests: never from inside the object's own hooks.
  static void DestroyImmediate(Object* object);
  /// Moves the root of the object's hierarchy into the process scene, which no load replaces.
  static void DontDestroyOnLoad(Object* object);

  /// The first live component of type T on an active object of the loaded scenes or the
  /// process scene, in hierarchy order; nullptr when there is none.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  /// For Transform, which shares its GameObject's life.
  explicit Object(std::shared_ptr<detail::LifeBlock> life);

 private:
  friend class Runtime;
  std::shared_ptr<detail::LifeBlock> _life;
  int _instanceId;
};

}  // namespace engine
