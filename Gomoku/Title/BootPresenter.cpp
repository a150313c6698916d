/*
 * Loads the title scene in a coroutine and passes the reported progress to the slider, if one is
 * set.
 */
#include "Gomoku/Title/BootPresenter.h"

#include "Engine/UI/Slider.h"
#include "Gomoku/Scenes/GomokuScenePaths.h"
#include "Shared/Loading/SceneLoading.h"

namespace gomoku {

engine::Routine BootPresenter::Boot() {
  co_await shared::LoadSceneWithProgress(TitleScenePath, [this](float progress) {
    if (_progress) _progress->SetValue(progress);
  });
}

}  // namespace gomoku
