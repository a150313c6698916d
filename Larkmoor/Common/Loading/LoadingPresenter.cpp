/*
 * Switches its own object and the view's LoadingUi together.
 */
#include "Larkmoor/Common/Loading/LoadingPresenter.h"

#include "Engine/UI/Slider.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void LoadingPresenter::Construct() { _saveDataManager = SaveDataManager::Instance(); }

void LoadingPresenter::Show() {
  GetGameObject().SetActive(true);
  if (_view && _view->LoadingUi) _view->LoadingUi->SetActive(true);
}

void LoadingPresenter::Hide() {
  GetGameObject().SetActive(false);
  if (_view && _view->LoadingUi) _view->LoadingUi->SetActive(false);
}

void LoadingPresenter::Progress(float progress) {
  // The value is passed on unscaled, so callers must report progress in the slider's own range.
  if (_view && _view->Slider) _view->Slider->SetValue(progress);
}

}  // namespace larkmoor
