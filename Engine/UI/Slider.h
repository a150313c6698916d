#pragma once
/// A horizontal slider between a minimum and a maximum: press or drag along it to set the
/// value; it draws its own track, coral fill and knob.
#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

/// A value picked along a track.
class Slider : public Graphic, public IPointerDownHandler, public IDragHandler {
 public:
  Slider();
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  /// Sets the range (the value is clamped into it); min must not exceed max.
  void SetRange(float minValue, float maxValue);
  float Value() const { return _value; }
  /// Clamps (and rounds, for whole numbers) the value; raises OnValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 along the range.
  float NormalizedValue() const;
  void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  Event<float>& OnValueChanged() { return _onValueChanged; }
  void SetFillColor(const Color& color) { _fill = color; }
  /// Without its knob (and not interactable) a slider is a progress bar.
  void SetHandleVisible(bool visible) { _handleVisible = visible; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 private:
  float Clamp(float value) const;
  void FromPointer(const PointerEventData& eventData);
  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
  bool _handleVisible = true;
  Color _fill = Color::Hex(0xFF6F61);
  Event<float> _onValueChanged;
};

}  // namespace engine
