#pragma once
/// The loading display of a scene: what is shown while loading and its progress bar. The same
/// shape serves the boot scene (LoadingSceneView) and the title and town (LoadingView).
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Slider;
}

namespace larkmoor {

class LoadingView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> LoadingUi;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Slider> Slider;         // NOLINT(readability-identifier-naming)
};

using LoadingSceneView = LoadingView;

}  // namespace larkmoor
