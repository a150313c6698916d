#include "Larkmoor/Common/Loading/LoadingScenePresenter.h"

#include "Engine/UI/Slider.h"
#include "Shared/Loading/SceneLoading.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void BootScene::Awake() { SaveDataManager::Instance(); }

void LoadingSceneWithPathPresenter::Awake() { SaveDataManager::Instance(); }

void LoadingSceneWithPathPresenter::LoadNextScene() {
  if (_view && _view->LoadingUi) _view->LoadingUi->SetActive(true);
  StartCoroutine(Load(_path));
}

engine::Routine LoadingSceneWithPathPresenter::Load(std::string path) {
  co_await shared::LoadSceneWithProgress(std::move(path), [this](float progress) {
    if (_view && _view->Slider) _view->Slider->SetValue(progress);
  });
}

}  // namespace larkmoor
