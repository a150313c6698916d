#include "Larkmoor/Otherworld/VictoryPresenter.h"

#include "Engine/UI/Button.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void VictoryPresenter::Awake() {
  if (!_view || !_view->TownButton) return;
  reactive::FromEvent(_view->TownButton->OnClick())
      .Subscribe([this] {
        if (_gameScenePresenter) _gameScenePresenter->TransitScene(TownPath).Forget(_gameScenePresenter.Get());
      })
      .AddTo(*this);
}

}  // namespace larkmoor
