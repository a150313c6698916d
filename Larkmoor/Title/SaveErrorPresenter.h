#pragma once
/// What the player sees when the save file cannot be opened: a panel that says so and that the
/// file is kept as it is, and a start button that stays off (the town would only fail to save).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace larkmoor {

class SaveErrorPresenter : public engine::Component {
 public:
  void Awake() override;
  bool ShowsError() const { return _showsError; }

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Text> _message;
  engine::Ref<engine::Button> _startButton;

 private:
  bool _showsError = false;
};

}  // namespace larkmoor
