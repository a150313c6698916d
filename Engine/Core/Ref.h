#pragma once
/// Ref<T>: a handle to a GameObject, Transform or Component that reads as null once the object
/// is destroyed. Game code keeps Refs to other objects, never raw pointers it did not just get.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
  Ref(T* object) : _object(object) {  // NOLINT(google-explicit-constructor)
    if (object) _life = static_cast<const Object*>(object)->Life();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  /// The object, or nullptr once it was destroyed (or was never set).
  T* Get() const { return _life && _life->alive ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset() {
    _object = nullptr;
    _life.reset();
  }

 private:
  T& Checked() const {
    T* object = Get();
    if (!object) {
      throw NullReferenceError("The " + TypeNameString<T>() +
                               " this reference names was destroyed or never set");
    }
    return *object;
  }

  T* _object = nullptr;
  std::shared_ptr<detail::LifeBlock> _life;
};

}  // namespace engine
