/*
 * Connects the title button to the scene presenter's NextTitle and translates the panel's
 * captions.
 */
#include "Larkmoor/Common/GameOverPresenter.h"

#include "Engine/UI/Button.h"
#include "Larkmoor/Common/Ui/Captions.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void GameOverView::Construct(shared::Localize* localize) {
  _localize = localize;
}

// The captions are translated here only, so Construct has to supply the localizer first.
void GameOverView::Awake() {
  ui::TranslateCaptions(_localize.Get(), {_titleText, _messageText, _titleButtonText});
}

void GameOverPresenter::Awake() {
  if (!_view || !_view->TitleButton) return;
  reactive::FromEvent(_view->TitleButton->OnClick())
      .Subscribe([this] {
        // Checked at the click, so the scene presenter may be assigned after Awake.
        if (_gameScenePresenter) _gameScenePresenter->NextTitle().Forget(_gameScenePresenter.Get());
      })
      .AddTo(*this);
}

}  // namespace larkmoor
