#pragma once
/// What a mini-game screen shows for the way back to the town: the button, and the full-screen
/// touch guard with its progress bar that covers the screen while the town loads.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace shared {

class ReturnSchoolView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TouchGuardLoadingUi;  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Slider> Slider;                   // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> _returnSchoolButton;
};

}  // namespace shared
