#pragma once
/// The controls of the bar that floats over a character: name, HP bar, HP number and a line of
/// talk; ScreenOffset lifts it above the point it follows (screen pixels).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace engine {
class Slider;
}  // namespace engine

namespace larkmoor {

class NPCHUDView : public engine::Component {
 public:
  engine::Text* HpText() const { return _hpText.Get(); }
  void SetHpText(engine::Text* text) { _hpText = text; }

  engine::Vector3 ScreenOffset{0.0f, 30.0f, 0.0f};  // NOLINT(readability-identifier-naming): the view's fields
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Slider> _HPSlider;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> _talkText;

 private:
  engine::Ref<engine::Text> _hpText;
};

}  // namespace larkmoor
