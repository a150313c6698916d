#include "Larkmoor/InGame/Scene/GameScenePresenter.h"

#include "Shared/Loading/SceneLoading.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"

namespace larkmoor {

engine::Task<> GameScenePresenter::StartGame(std::string path) {
  if (_state != State::Normal) co_return;
  _state = State::LoadingInGameScene;
  if (_loadingPresenter) _loadingPresenter->Show();
  co_await shared::LoadSceneWithProgress(std::move(path), [this](float progress) {
    if (_loadingPresenter) _loadingPresenter->Progress(progress);
  });
}

// Each of these starts its load even while another is under way: they reset the state first.
engine::Task<> GameScenePresenter::NextTitle() {
  _state = State::Normal;
  co_await StartGame(titlePath);
}

engine::Task<> GameScenePresenter::NextOtherworld() {
  _state = State::Normal;
  co_await StartGame(otherWorldPath);
}

engine::Task<> GameScenePresenter::TransitScene(std::string scenePath) {
  _state = State::Normal;
  co_await StartGame(std::move(scenePath));
}

}  // namespace larkmoor
