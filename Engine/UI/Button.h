#pragma once
/// A pressable control: raises OnClick when pressed and released over it while interactable,
/// and presses in (shrinks and darkens) while held.
#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

/// A button; its look is the Graphic on the same object (usually a rounded Image).
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  /// Raised on each click; the reactive layer turns it into a click stream.
  Event<>& OnClick() { return _onClick; }
  bool Interactable() const { return _interactable; }
  /// A button that is not interactable still covers what lies under it but never clicks.
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _pressed; }
  /// Whether this button, its groups and its object all allow interaction now.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ApplyScale();
  void ApplyTint();
  Event<> _onClick;
  bool _interactable = true;
  bool _pressed = false;
  float _press = 0;  // 0 released .. 1 fully pressed in
  Vector3 _baseScale{1, 1, 1};
};

}  // namespace engine
