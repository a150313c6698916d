#include "Larkmoor/Common/Loading/LoadingScenePresenter.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Slider.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void BootScene::Awake() { SaveDataManager::Instance(); }

void LoadingSceneWithPathPresenter::Awake() { SaveDataManager::Instance(); }

void LoadingSceneWithPathPresenter::LoadNextScene() {
  if (_view && _view->LoadingUi) _view->LoadingUi->SetActive(true);
  StartCoroutine(Load(_path));
}

engine::Routine LoadingSceneWithPathPresenter::Load(std::string path) {
  auto operation = engine::SceneManager::LoadSceneAsync(std::move(path));
  while (!operation->IsDone()) {
    if (_view && _view->Slider) _view->Slider->SetValue(operation->Progress());
    co_await engine::NextFrame();
  }
}

}  // namespace larkmoor
