#include "Packages/Injection/Container.h"

#include <algorithm>

namespace inject {

Container::~Container() {
  // Newest first: a later object may hold references to an earlier one.
  while (!_owned.empty()) _owned.pop_back();
}

void* Container::TryResolveRaw(std::type_index type, std::string_view requester) {
  if (auto it = _bindings.find(type); it != _bindings.end()) {
    if (void* found = it->second.resolve(*this, requester)) return found;
  }
  return _parent ? _parent->TryResolveRaw(type, requester) : nullptr;
}

}  // namespace inject
