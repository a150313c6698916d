/*
 * Looks variables up by name; for GetObject a missing name, another type and a destroyed object
 * all read as null.
 */
#include "Packages/BehaviorTree/Blackboard.h"

namespace bt {

const Value* Blackboard::Find(std::string_view name) const {
  auto it = _values.find(name);
  return it == _values.end() ? nullptr : &it->second;
}

engine::GameObject* Blackboard::GetObject(std::string_view name) const {
  const Value* value = Find(name);
  if (!value) return nullptr;
  const ObjectRef* object = std::get_if<ObjectRef>(value);
  return object ? object->Get() : nullptr;
}

}  // namespace bt
