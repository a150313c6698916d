#pragma once
/// Base of the process-wide components (the save manager, GameData, sound players, settings
/// holders): Instance finds the live one in the loaded scenes, or creates
/// "<type name> (singleton)" kept across scene changes; once the application has begun quitting
/// it answers nullptr. A destroyed instance is made anew on the next access.
#include <mutex>
#include <string>
#include <typeindex>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeName.h"

namespace shared {

template <class T>
class PersistentSingleton : public engine::Component {
 public:
  static T* Instance() {
    auto& runtime = engine::Runtime::Current();
    if (runtime.IsQuitting()) return nullptr;
    auto& slot = runtime.GetSingletonSlot(typeid(T));
    std::size_t found = 0;
    if (!slot.instance) {
      auto live = runtime.FindObjectsOfType<T>();
      found = live.size();
      // Of two or more live ones, the first found is used and nothing is created.
      if (found > 0) slot.instance = live.front();
    }
    if (found <= 1 && !slot.instance) {
      std::lock_guard lock(slot.creationLock);
      if (!slot.instance) {
        // Built as an instantiation, so the slot holds the new instance before its Awake runs:
        // an Awake that reaches Instance() finds it instead of making a second one.
        runtime.Instantiate([&slot](engine::Transform*) {
          auto* object = engine::GameObject::Create(std::string(engine::TypeName<T>()) + " (singleton)");
          slot.instance = object->AddComponent<T>();
          engine::Object::DontDestroyOnLoad(object);
          return object;
        });
      }
    }
    return static_cast<T*>(slot.instance.Get());
  }
};

}  // namespace shared
