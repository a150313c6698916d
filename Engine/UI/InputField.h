#pragma once
/// A one-line text box: a click gives it the keyboard (SDL text input), typed text appears at
/// the blinking caret, Backspace deletes, Return or a click elsewhere ends the edit.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"

namespace engine {

/// An editable text field.
class InputField : public Graphic, public IPointerClickHandler {
 public:
  InputField();
  const std::string& GetText() const { return _text; }
  /// Replaces the text (cut to the character limit); raises OnValueChanged when it changes.
  void SetText(std::string text);
  const std::string& Placeholder() const { return _placeholder; }
  void SetPlaceholder(std::string text) { _placeholder = std::move(text); }
  /// Most characters (not bytes) the field takes; 0 for no limit.
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Whether the field has the keyboard.
  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
  /// Raised with the text when an edit ends (Return, or focus moving away).
  Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

  void OnPointerClick(PointerEventData& eventData) override;
  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  static std::string Limit(std::string text, int limit);
  std::string _text;
  std::string _placeholder;
  int _characterLimit = 0;
  float _fontSize = 46;
  bool _interactable = true;
  bool _focused = false;
  Event<const std::string&> _onValueChanged;
  Event<const std::string&> _onEndEdit;
};

}  // namespace engine
