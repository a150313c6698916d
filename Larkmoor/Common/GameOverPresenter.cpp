#include "Larkmoor/Common/GameOverPresenter.h"

#include "Engine/UI/Button.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void GameOverPresenter::Awake() {
  if (!_view || !_view->TitleButton) return;
  reactive::FromEvent(_view->TitleButton->OnClick())
      .Subscribe([this] {
        if (_gameScenePresenter) _gameScenePresenter->NextTitle().Forget(_gameScenePresenter.Get());
      })
      .AddTo(*this);
}

}  // namespace larkmoor
