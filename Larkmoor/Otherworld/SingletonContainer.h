#pragma once
/// Hands the scene's shared objects to what the container does not inject (the behaviour
/// tree's tasks): for now the damage queues.
#include "Engine/Core/Component.h"

namespace larkmoor {

class DamageSystem;

class SingletonContainer : public engine::Component {
 public:
  void Construct(DamageSystem& damageSystem) { _damageSystem = &damageSystem; }
  DamageSystem* GetDamageSystem() const { return _damageSystem; }

 private:
  DamageSystem* _damageSystem = nullptr;
};

}  // namespace larkmoor
