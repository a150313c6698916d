#pragma once
/// The title's start button: shows the loading display and the interstitial, and loads the town.
/// A second press while the town loads does nothing.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
}
namespace fennick {
class AdMobInterstitial;
}

namespace larkmoor {

class LoadingPresenter;

class TitleSceneView : public engine::Component {
 public:
  engine::Ref<engine::Button> _startButton;
};

class TitleScenePresenter : public engine::Component {
 public:
  enum class State : std::int32_t { Normal = 0, LoadingInGameScene = 1 };
  static constexpr const char* InGamePath = "Larkmoor/Scenes/InGame";

  void Start() override;
  engine::Task<> StartGame();
  State GetState() const { return _state; }

  engine::Ref<TitleSceneView> _view;
  engine::Ref<LoadingPresenter> _loadingPresenter;
  engine::Ref<fennick::AdMobInterstitial> _adMobInterstitial;

 private:
  State _state = State::Normal;
};

}  // namespace larkmoor
