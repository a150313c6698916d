#include "Shared/ReturnSchool/ReturnSchoolPresenter.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Loading/SceneLoading.h"

namespace shared {

void ReturnSchoolPresenter::Start() {
  if (!_view || !_view->_returnSchoolButton) return;
  reactive::FromEvent(_view->_returnSchoolButton->OnClick()).Subscribe([this] { LoadNextScene(); }).AddTo(*this);
}

void ReturnSchoolPresenter::LoadNextScene() {
  // The guard covers the screen from the first press, so only one load ever starts.
  if (_loading) return;
  _loading = true;
  if (_view && _view->TouchGuardLoadingUi) _view->TouchGuardLoadingUi->SetActive(true);
  StartCoroutine(Load());
}

engine::Routine ReturnSchoolPresenter::Load() {
  co_await LoadSceneWithProgress(TownPath, [this](float progress) {
    if (_view && _view->Slider) _view->Slider->SetValue(progress);
  });
}

}  // namespace shared
