#pragma once
/// What a dependency-injection container offers the engine: objects by type. The engine uses
/// it to call each component's `Construct` before Awake; the container itself is a package.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/TypeName.h"

namespace engine {

/// A binding that is not there. The message names the type asked for and who asked.
class MissingBindingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The key a type is bound under. A pointer's type id, so that a component can name a
/// dependency it only forward-declares.
template <class T>
std::type_index TypeKey() {
  return typeid(std::remove_cv_t<T>*);
}

class Resolver {
 public:
  virtual ~Resolver() = default;
  /// The object bound to `type`, or nullptr when nothing is bound to it here or above.
  virtual void* TryResolveRaw(std::type_index type, std::string_view requester) = 0;

  template <class T>
  T* TryResolve(std::string_view requester = {}) {
    return static_cast<T*>(TryResolveRaw(TypeKey<T>(), requester));
  }

  template <class T>
  T& Resolve(std::string_view requester = {}) {
    if (T* found = TryResolve<T>(requester)) return *found;
    throw MissingBindingError("Nothing is bound to " + std::string(TypeName<T>()) + " (asked for by " +
                              std::string(requester.empty() ? "unknown" : requester) + ")");
  }
};

namespace detail {

template <class T>
struct ConstructTraits;

template <class C, class... Args>
struct ConstructTraits<void (C::*)(Args...)> {
  static constexpr std::size_t Arity = sizeof...(Args);
  template <class Object>
  static void Call(Object& object, Resolver& resolver, std::string_view requester) {
    (object.*(&Object::Construct))(ResolveArgument<Args>(resolver, requester)...);
  }

 private:
  // A reference parameter is required; a pointer parameter is optional (nullptr when unbound).
  template <class Arg>
  static Arg ResolveArgument(Resolver& resolver, std::string_view requester) {
    if constexpr (std::is_pointer_v<Arg>) {
      return resolver.TryResolve<std::remove_cv_t<std::remove_pointer_t<Arg>>>(requester);
    } else {
      static_assert(std::is_lvalue_reference_v<Arg>, "Construct takes references or pointers");
      return resolver.Resolve<std::remove_cv_t<std::remove_reference_t<Arg>>>(requester);
    }
  }
};

}  // namespace detail
}  // namespace engine
