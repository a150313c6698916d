#pragma once
/// An on/off switch: a click flips it and raises OnValueChanged; it draws a pill with a knob.
#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

/// A switch.
class Toggle : public Graphic, public IPointerClickHandler {
 public:
  Toggle();
  bool IsOn() const { return _isOn; }
  /// Raises OnValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { _isOn = on; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  Event<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;
  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 protected:
  void Update() override;

 private:
  bool _isOn = false;
  bool _interactable = true;
  float _knob = 0;  // animated 0 (off) .. 1 (on)
  Event<bool> _onValueChanged;
};

}  // namespace engine
