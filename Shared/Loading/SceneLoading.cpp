/*
 * Turns an asynchronous scene load into a task that reports progress once per frame.
 */
#include "Shared/Loading/SceneLoading.h"

#include "Engine/Core/SceneManager.h"

namespace shared {

engine::Task<> LoadSceneWithProgress(std::string path, std::function<void(float)> onProgress) {
  auto operation = engine::SceneManager::LoadSceneAsync(std::move(path));
  while (!operation->IsDone()) {
    // Not called once the operation is done, so callers get no closing report from here.
    onProgress(operation->Progress());
    co_await engine::NextFrame();
  }
}

}  // namespace shared
