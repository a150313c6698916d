#include "Larkmoor/Common/Loading/LoadingScenePresenter.h"

#include "Engine/UI/Slider.h"
#include "Larkmoor/Common/GameSettings.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Shared/Loading/SceneLoading.h"

namespace larkmoor {

void BootScene::Awake() {
  SaveDataManager::Instance();
  // The player's graphics quality and sound switch hold from the first frame of every start.
  GameSettings::ApplyStored();
}

void LoadingSceneWithPathPresenter::Awake() {
  SaveDataManager::Instance();
}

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
