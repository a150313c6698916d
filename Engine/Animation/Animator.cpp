/*
 * Creates a controller from a bare path and reads parameters by name; one that was never set reads
 * as 0 or false and is not added by the lookup.
 */
#include "Engine/Animation/Animator.h"

namespace engine {

void Animator::SetRuntimeAnimatorController(std::string_view path) {
  // Builds a new controller with just a name, so its clip list is empty.
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->name = std::string(path);
  _controller = std::move(controller);
}

float Animator::GetFloat(std::string_view name) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

}  // namespace engine
