/*
 * Fills the container for a scene, binding the text lookup and the game log just when their
 * objects were given.
 */
#include "Larkmoor/InGame/Scene/GameSceneInstaller.h"

#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"
#include "Larkmoor/InGame/Quest/Quest.h"
#include "Larkmoor/InGame/Reward/DailyBonus.h"
#include "Larkmoor/Otherworld/DefeatQuest.h"
#include "Larkmoor/Title/TitleSceneInstaller.h"
#include "Shared/Localize.h"

namespace larkmoor {

void GameSceneInstaller::InstallBindings(inject::Container& c) const {
  c.Bind<CharacterStateMachine>().AsSingle();
  c.Bind<DefeatQuest>().AsSingle();
  c.Bind<DailyBonus>().AsSingle();
  c.Bind<Quest>().AsSingle();
  if (_localize) c.Bind<shared::Localize>().FromInstance(*_localize.Get());
  if (_gameLogView) {
    c.Bind<GameLogPresenter>().FromComponentOn(_gameLogView.Get());
    // The lambda holds its own copy of the reference, so it does not depend on this installer's
    // lifetime and gives null once the view is gone.
    engine::Ref<engine::GameObject> view = _gameLogView;
    c.Bind<IGameLog>().FromMethod(
        [view](inject::Container&) -> IGameLog* { return view ? view->GetComponent<GameLogPresenter>() : nullptr; });
  }
  InstallCommonSceneBindings(c, _character.Get());
}

}  // namespace larkmoor
