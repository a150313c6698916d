#pragma once
/// The bindings of the town and of the other world: the title's list plus the action machine,
/// the defeat quests, the text lookup and the changers on the player body.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/Injection/Container.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class GameSceneInstaller {
 public:
  GameSceneInstaller(engine::GameObject* character, shared::Localize* localize)
      : _character(character), _localize(localize) {}
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }

 private:
  engine::Ref<engine::GameObject> _character;
  engine::Ref<shared::Localize> _localize;
};

}  // namespace larkmoor
