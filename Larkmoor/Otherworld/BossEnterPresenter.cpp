#include "Larkmoor/Otherworld/BossEnterPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void BossEnterPresenter::Start() {
  if (!_bossEnterView) return;
  if (_bossEnterView->YesButton) {
    reactive::FromEvent(_bossEnterView->YesButton->OnClick())
        .Subscribe([this] {
          if (_gameScenePresenter) _gameScenePresenter->NextOtherworld().Forget(_gameScenePresenter.Get());
        })
        .AddTo(*this);
  }
  if (_bossEnterView->NoButton) {
    reactive::FromEvent(_bossEnterView->NoButton->OnClick())
        .Subscribe([this] { GetGameObject().SetActive(false); })
        .AddTo(*this);
  }
}

}  // namespace larkmoor
