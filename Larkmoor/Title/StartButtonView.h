#pragma once
/// A caption set in the scene as a lookup key and replaced by its text when the view is created
/// (the title's start button: "Game Start").
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Text;
}
namespace shared {
class Localize;
}

namespace larkmoor {

class StartButtonView : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<engine::Text> _text;
  engine::Ref<shared::Localize> _localize;
};

}  // namespace larkmoor
