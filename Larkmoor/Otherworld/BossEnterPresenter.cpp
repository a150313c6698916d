/*
 * Asks whether to enter the other world: Yes starts the load of that scene, No hides this dialog.
 */
#include "Larkmoor/Otherworld/BossEnterPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Larkmoor/Common/Ui/Captions.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void BossEnterView::Construct(shared::Localize* localize) {
  _localize = localize;
}

// Construct must run first, since the captions are translated only here.
void BossEnterView::Awake() {
  ui::TranslateCaptions(_localize.Get(), {_titleText, _dialogText, _yesButtonText, _noButtonText});
}

void BossEnterPresenter::Start() {
  if (!_bossEnterView) return;
  if (_bossEnterView->YesButton) {
    reactive::FromEvent(_bossEnterView->YesButton->OnClick())
        .Subscribe([this] {
          // The click handler does not wait for the load; each press starts one, as NextOtherworld
          // resets the state first.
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
