#pragma once
/// The treasure box in the town: a tap on it (a press and release over the box, not over a
/// control) shows its dialog.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class TreasureBox : public engine::Component {
 public:
  /// The dialog to show.
  engine::Ref<engine::GameObject> treasureBoxDialog;  // NOLINT(readability-identifier-naming)

  /// Whether the screen point `screen` shows this box (nothing of the interface lies over it).
  bool IsUnder(engine::Vector2 screen) const;
  void OnPointerClick();

  /// The baked chest with its sparkle.
  static constexpr const char* ModelPath = "Models/Items/TreasureBox";

  /// A copy of the box model with its collider, its shadow and this component.
  static engine::GameObject* Build(engine::Transform* parent);

 protected:
  void Update() override;

 private:
  bool _pressed = false;
  float _age = 0;
};

}  // namespace larkmoor
