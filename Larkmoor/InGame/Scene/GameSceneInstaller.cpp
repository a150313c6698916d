#include "Larkmoor/InGame/Scene/GameSceneInstaller.h"

#include "Larkmoor/InGame/Character/CharacterStateMachine.h"
#include "Larkmoor/InGame/Reward/DailyBonus.h"
#include "Larkmoor/Otherworld/DefeatQuest.h"
#include "Larkmoor/Title/TitleSceneInstaller.h"
#include "Shared/Localize.h"

namespace larkmoor {

void GameSceneInstaller::InstallBindings(inject::Container& c) const {
  c.Bind<CharacterStateMachine>().AsSingle();
  c.Bind<DefeatQuest>().AsSingle();
  c.Bind<DailyBonus>().AsSingle();
  if (_localize) c.Bind<shared::Localize>().FromInstance(*_localize.Get());
  InstallCommonSceneBindings(c, _character.Get());
}

}  // namespace larkmoor
