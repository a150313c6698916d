#pragma once
/// The task types a tree asset may name, by name: the composites, decorators and Wait come
/// built in; a game registers its own (`registry.Register<Alive>()` with `Alive::Type` and a
/// static `Read(NodeReader&)`). One registry per runtime.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/RuntimeService.h"
#include "Packages/BehaviorTree/Task.h"

namespace bt {

class NodeReader;

class TaskRegistry : public engine::RuntimeService {
 public:
  using Reader = std::function<std::unique_ptr<Task>(NodeReader&)>;

  /// A registry that knows the built-in types.
  TaskRegistry();

  /// Registers (or replaces) the reader of a type name.
  void Register(std::string type, Reader reader);
  template <class T>
  void Register() {
    Register(std::string(T::Type), [](NodeReader& reader) -> std::unique_ptr<Task> { return T::Read(reader); });
  }
  const Reader* Find(std::string_view type) const;
  /// Every registered name, sorted.
  std::vector<std::string> Types() const;

  /// The current runtime's registry.
  static TaskRegistry& Current();

 private:
  std::map<std::string, Reader, std::less<>> _readers;
};

}  // namespace bt
