#pragma once
/// The boot scene's loader: makes sure the save manager exists, then loads the next scene
/// behind the loading bar. LoadingScenePresenter loads the title; the "WithPath" form any path.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/Loading/LoadingView.h"

namespace larkmoor {

class BootScene : public engine::Component {
 public:
  void Awake() override;
};

class LoadingSceneWithPathPresenter : public engine::Component {
 public:
  void Awake() override;
  void Start() override { LoadNextScene(); }
  void LoadNextScene();

  engine::Ref<LoadingSceneView> _view;
  std::string _path;

 private:
  engine::Routine Load(std::string path);
};

class LoadingScenePresenter : public LoadingSceneWithPathPresenter {
 public:
  static constexpr const char* TitlePath = "Larkmoor/Scenes/Title";
  LoadingScenePresenter() { _path = TitlePath; }
};

}  // namespace larkmoor
