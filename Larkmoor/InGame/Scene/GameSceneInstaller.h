#pragma once
/// The bindings of the town and of the other world: the title's list plus the action machine,
/// the quests, the defeat quests, the text lookup, the changers on the player body and (in the
/// town) the game log on its view's object.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/Injection/Container.h"
#include "Shared/Localize.h"

namespace larkmoor {

class GameSceneInstaller {
 public:
  GameSceneInstaller(engine::GameObject* character, shared::Localize* localize,
                     engine::GameObject* gameLogView = nullptr)
      : _character(character), _localize(localize), _gameLogView(gameLogView) {}
  void InstallBindings(inject::Container& container) const;
  void operator()(inject::Container& container) const { InstallBindings(container); }

 private:
  engine::Ref<engine::GameObject> _character;
  engine::Ref<shared::Localize> _localize;
  engine::Ref<engine::GameObject> _gameLogView;
};

}  // namespace larkmoor
