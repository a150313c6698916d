/*
 * Connects the start button to the loading of the in-game scene. Start subscribes to clicks, and a
 * click runs the StartGame coroutine, which passes load progress on to the loading display.
 */
#include "Larkmoor/Title/TitleScenePresenter.h"

#include "Engine/UI/Button.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Shared/Loading/SceneLoading.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void TitleScenePresenter::Start() {
  _state = State::Normal;
  if (!_view || !_view->_startButton) return;
  reactive::FromEvent(_view->_startButton->OnClick())
      .Subscribe([this] { StartGame().Forget(this); })
      .AddTo(*this);
}

engine::Task<> TitleScenePresenter::StartGame() {
  if (_state != State::Normal) co_return;
  // Set before the coroutine first suspends, so a click arriving during the load already fails the
  // check above.
  _state = State::LoadingInGameScene;
  if (_loadingPresenter) _loadingPresenter->Show();
  // The load starts at once; it does not wait for the advertisement to close.
  if (_adMobInterstitial) _adMobInterstitial->Show();
  co_await shared::LoadSceneWithProgress(InGamePath, [this](float progress) {
    if (_loadingPresenter) _loadingPresenter->Progress(progress);
  });
}

}  // namespace larkmoor
