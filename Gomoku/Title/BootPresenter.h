#pragma once
/// The Gomoku boot scene: its loading display, and the title loading from the first frame.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace engine {
class Slider;
}

namespace gomoku {

class BootPresenter : public engine::Component {
 public:
  engine::Ref<engine::Slider> _progress;

 protected:
  void Start() override { StartCoroutine(Boot()); }

 private:
  engine::Routine Boot();
};

}  // namespace gomoku
