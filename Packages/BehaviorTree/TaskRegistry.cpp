/*
 * Maps type names to the functions that read them, starting with the built-in types; ReadNode
 * looks names up here, and its error message lists them.
 */
#include "Packages/BehaviorTree/TaskRegistry.h"

#include "Engine/Core/Runtime.h"
#include "Packages/BehaviorTree/Composites.h"
#include "Packages/BehaviorTree/Decorators.h"

namespace bt {

TaskRegistry::TaskRegistry() {
  Register<Sequence>();
  Register<Selector>();
  Register<Parallel>();
  Register<Inverter>();
  Register<Repeater>();
  Register<Conditional>();
  Register<Wait>();
}

void TaskRegistry::Register(std::string type, Reader reader) {
  // A later registration under the same name wins, so a game can replace a built-in type.
  _readers.insert_or_assign(std::move(type), std::move(reader));
}

const TaskRegistry::Reader* TaskRegistry::Find(std::string_view type) const {
  auto it = _readers.find(type);
  // Points into the map, so registering other names leaves it valid.
  return it == _readers.end() ? nullptr : &it->second;
}

std::vector<std::string> TaskRegistry::Types() const {
  std::vector<std::string> types;
  for (const auto& [name, reader] : _readers) types.push_back(name);
  return types;
}

TaskRegistry& TaskRegistry::Current() {
  return engine::Runtime::Current().GetService<TaskRegistry>();
}

}  // namespace bt
