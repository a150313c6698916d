#pragma once
/// How finely the 3D view is drawn: the share of the screen's resolution it is drawn at (the
/// user interface is always drawn at the full resolution over it) and the samples per pixel that
/// smooth its edges. A setting of the runtime, so a game can choose it before anything draws and
/// headless runs keep it too; the renderer reads it every frame.
#include <algorithm>

#include "Engine/Core/RuntimeService.h"

namespace engine {

class RenderSettings : public RuntimeService {
 public:
  static constexpr float MinSceneScale = 0.25f;
  /// Samples per pixel of the window's own picture (whatever the window was opened with).
  static constexpr int WindowSamples = 0;

  float SceneScale() const { return _sceneScale; }
  /// 1 draws the 3D view at the screen's resolution; 0.5 at half of it in each direction,
  /// stretched over the screen (a quarter of the pixels to shade). Kept within 0.25..1.
  void SetSceneScale(float scale) { _sceneScale = std::clamp(scale, MinSceneScale, 1.0f); }
  int SceneSamples() const { return _sceneSamples; }
  /// 1 for none, 2, 4, 8 (as far as the driver allows), or WindowSamples.
  void SetSceneSamples(int samples) { _sceneSamples = std::clamp(samples, 0, 16); }

 private:
  float _sceneScale = 1;
  int _sceneSamples = WindowSamples;
};

}  // namespace engine
