#pragma once
/// The controls of the shared dialog: its text, the OK button, the Yes and No buttons and the
/// backdrop that keeps touches off the screen behind it. Its captions are lookup keys ("Yes",
/// "No", "OK"), translated when the view is created if the scene has a text lookup.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace fennick {

class DialogView : public engine::Component {
 public:
  engine::Ref<engine::Text> description;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> okButton;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::GameObject> background;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> yesButton;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> noButton;        // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
};

/// Builds the dialog template registered as "Prefabs/UI/Dialog/DialogCanvas".
engine::GameObject* BuildDialogCanvas(engine::Transform* parent);

}  // namespace fennick
