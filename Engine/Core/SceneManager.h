#pragma once
/// Scene loading by path on the current runtime.
#include <memory>
#include <string>

#include "Engine/Core/Scene.h"

namespace engine {

class SceneManager {
 public:
  /// The active scene is replaced at the start of the next frame.
  static void LoadScene(std::string path);
  /// Progress rises over a few frames; done once the new scene replaced the old one.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string path);
  static Scene& GetActiveScene();
  static SceneRegistry& Registry();
};

}  // namespace engine
