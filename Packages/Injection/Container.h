#pragma once
/// The dependency-injection container: bindings by type, a parent to ask when a type is not bound
/// here (scene -> project), objects created on first request and destroyed with the container.
///
///   container.Bind<SaveDataManager>().FromInstance(*SaveDataManager::Instance());
///   container.Bind<IPlayerDataRepository>().To<PlayerDataRepository>().AsSingle();
///   container.Bind<CharacterChanger>().FromComponentOn(character);
///   container.BindFactory<ShopProductContentPresenter>(shopEntryTemplate);
///
/// Plain classes get their constructor's reference parameters resolved; components get their
/// `Construct` method called by the engine with this container.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Resolver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeName.h"

namespace inject {

using engine::MissingBindingError;

class Container;

namespace detail {

// Converts to a reference of whatever a constructor parameter asks for, resolving it; never to
// the class being built (that would pick the copy constructor).
template <class Target>
struct AnyDependency {
  Container* container;
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Target>)
  operator U&() const;  // NOLINT(google-explicit-constructor)
};

template <class T, std::size_t... I>
constexpr bool ConstructibleWith(std::index_sequence<I...>) {
  return std::is_constructible_v<T, decltype((void)I, AnyDependency<T>{})...>;
}

/// How many constructor parameters to resolve for T: none when T can be built without any (an
/// aggregate's fields, or parameters with defaults, are not dependencies), else the largest
/// number of references a constructor takes; -1 when no constructor fits.
template <class T, std::size_t N = 8>
constexpr int InjectableArity() {
  if constexpr (std::is_aggregate_v<T> || std::is_default_constructible_v<T>) {
    return 0;
  } else if constexpr (ConstructibleWith<T>(std::make_index_sequence<N>{})) {
    return static_cast<int>(N);
  } else if constexpr (N == 0) {
    return -1;
  } else {
    return InjectableArity<T, N - 1>();
  }
}

}  // namespace detail

/// Creates a component-carrying hierarchy from a template per call, injected from the container
/// the factory was bound in.
template <class T>
class Factory {
 public:
  Factory(Container& container, engine::PrefabBuilder prefab) : _container(&container), _prefab(std::move(prefab)) {}
  /// A new instance under `parent`; returns the T on its root (or below it).
  T* Create(engine::Transform* parent = nullptr);

 private:
  Container* _container;
  engine::PrefabBuilder _prefab;
};

template <class Contract>
class BindingBuilder;

class Container : public engine::Resolver {
 public:
  explicit Container(Container* parent = nullptr) : _parent(parent) {}
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* Parent() const { return _parent; }

  template <class Contract>
  BindingBuilder<Contract> Bind();

  /// Binds Factory<T>, which instantiates `prefab` and injects it from this container.
  template <class T>
  void BindFactory(engine::PrefabBuilder prefab);

  /// A new T with its constructor's references resolved here (not kept by the container).
  template <class T>
  std::unique_ptr<T> Instantiate(std::string_view requester = {});

  void* TryResolveRaw(std::type_index type, std::string_view requester) override;
  bool HasBinding(std::type_index type) const { return _bindings.count(type) != 0; }

 private:
  template <class Contract>
  friend class BindingBuilder;

  struct Binding {
    std::function<void*(Container&, std::string_view requester)> resolve;
  };

  template <class Impl>
  Impl& Single(std::string_view requester);
  void Own(std::shared_ptr<void> object) { _owned.push_back(std::move(object)); }

  Container* _parent;
  std::unordered_map<std::type_index, Binding> _bindings;
  std::unordered_map<std::type_index, void*> _singles;  // by concrete type, shared by contracts
  std::vector<std::shared_ptr<void>> _owned;            // destroyed newest first
  std::vector<std::type_index> _resolving;              // to report dependency cycles
};

template <class Contract>
class BindingBuilder {
 public:
  BindingBuilder(Container& container) : _container(container) {}

  /// Which concrete class serves the contract (defaults to the contract itself).
  template <class Impl>
  BindingBuilder<Contract>& To() {
    static_assert(std::is_base_of_v<Contract, Impl>, "To<Impl>: Impl must derive from the contract");
    _make = [](Container& c, std::string_view requester) -> void* {
      return static_cast<Contract*>(&c.template Single<Impl>(requester));
    };
    return *this;
  }

  /// One object per container, created on first request and destroyed with the container.
  void AsSingle() {
    if (!_make) {
      if constexpr (std::is_abstract_v<Contract>) {
        throw engine::InvalidOperationError(std::string(engine::TypeName<Contract>()) +
                                            " is abstract: bind it To<a concrete class>() first");
      } else {
        _make = [](Container& c, std::string_view requester) -> void* { return &c.template Single<Contract>(requester); };
      }
    }
    Register(_make);
  }

  /// An object that exists already; the container does not own it.
  void FromInstance(Contract& instance) {
    Contract* pointer = &instance;
    Register([pointer](Container&, std::string_view) -> void* { return pointer; });
  }

  /// An object the container keeps alive.
  void FromInstance(std::shared_ptr<Contract> instance) {
    _container.Own(instance);
    Contract* pointer = instance.get();
    Register([pointer](Container&, std::string_view) -> void* { return pointer; });
  }

  /// The component of type Contract on `object` (looked up when asked for, so it must exist then).
  void FromComponentOn(engine::GameObject* object) {
    engine::Ref<engine::GameObject> ref = object;
    Register([ref](Container&, std::string_view) -> void* {
      if (!ref) return nullptr;
      return ref->template GetComponent<Contract>();
    });
  }

  /// Whatever `make` returns, each time it is asked.
  void FromMethod(std::function<Contract*(Container&)> make) {
    Register([make = std::move(make)](Container& c, std::string_view) -> void* { return make(c); });
  }

 private:
  void Register(std::function<void*(Container&, std::string_view)> resolve) {
    _container._bindings[engine::TypeKey<Contract>()] = Container::Binding{std::move(resolve)};
  }

  Container& _container;
  std::function<void*(Container&, std::string_view)> _make;
};

// ---------------------------------------------------------------------------------------------

template <class Target>
template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, Target>)
detail::AnyDependency<Target>::operator U&() const {
  return container->template Resolve<std::remove_cv_t<U>>(engine::TypeName<Target>());
}

template <class Contract>
BindingBuilder<Contract> Container::Bind() {
  return BindingBuilder<Contract>(*this);
}

template <class T>
void Container::BindFactory(engine::PrefabBuilder prefab) {
  auto factory = std::make_shared<Factory<T>>(*this, std::move(prefab));
  Bind<Factory<T>>().FromInstance(factory);
}

template <class T>
std::unique_ptr<T> Container::Instantiate(std::string_view requester) {
  constexpr int arity = detail::InjectableArity<T>();
  static_assert(arity >= 0, "no constructor of this class takes only injectable references");
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    (void)requester;
    return std::make_unique<T>(((void)I, detail::AnyDependency<T>{this})...);
  }(std::make_index_sequence<static_cast<std::size_t>(arity)>{});
}

template <class Impl>
Impl& Container::Single(std::string_view requester) {
  if (auto it = _singles.find(engine::TypeKey<Impl>()); it != _singles.end()) return *static_cast<Impl*>(it->second);
  for (auto& type : _resolving) {
    if (type == engine::TypeKey<Impl>()) {
      throw MissingBindingError("Dependency cycle while creating " + std::string(engine::TypeName<Impl>()) +
                                " (asked for by " + std::string(requester) + ")");
    }
  }
  _resolving.push_back(engine::TypeKey<Impl>());
  std::shared_ptr<Impl> created;
  try {
    created = std::shared_ptr<Impl>(Instantiate<Impl>(requester).release());
  } catch (...) {
    _resolving.pop_back();
    throw;
  }
  _resolving.pop_back();
  Impl* pointer = created.get();
  _singles[engine::TypeKey<Impl>()] = pointer;
  Own(std::move(created));
  return *pointer;
}

template <class T>
T* Factory<T>::Create(engine::Transform* parent) {
  engine::GameObject* root = engine::Runtime::Current().Instantiate(_prefab, parent, _container);
  if (!root) return nullptr;
  if (T* onRoot = root->GetComponent<T>()) return onRoot;
  return root->GetComponentInChildren<T>(true);
}

}  // namespace inject
