/*
 * Holds keyboard focus and turns each frame's typed input into text edits. A click or a call
 * focuses the field and selects its object in the event system; Update then polls that selection
 * and ends the edit once it points elsewhere. Text set from code and text typed both pass through
 * SetText, which applies the limit and raises the change event.
 */
#include "Engine/UI/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Render/UiPainter.h"
#include "Engine/UI/EventSystem.h"

namespace engine {

InputField::InputField() : Graphic(Color::White()) {}

std::string InputField::Limit(std::string text, int limit) {
  // Control characters never belong in a one-line field.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
  if (limit <= 0) return text;
  size_t pos = 0;
  // Each step skips a whole UTF-8 sequence, so the limit counts characters and the cut does not
  // split one.
  for (int count = 0; pos < text.size() && count < limit; ++count) {
    pos += static_cast<size_t>(TextLayout::SequenceLength(static_cast<unsigned char>(text[pos])));
  }
  // A truncated last sequence can push pos past the end; without the min, resize would append zero
  // bytes.
  text.resize(std::min(pos, text.size()));
  return text;
}

void InputField::SetText(std::string text) {
  text = Limit(std::move(text), _characterLimit);
  if (text == _text) return;
  _text = std::move(text);
  _onValueChanged.Raise(_text);
}

void InputField::ActivateInputField() {
  if (!_interactable || !GroupsAllowInteraction(*this)) return;
  _focused = true;
  // Without this, the next Update would find the selection elsewhere and end the edit at once.
  if (auto* events = EventSystem::Current()) events->SetSelected(&GetGameObject());
  // Lets an on-screen keyboard or an input method know text is wanted (harmless on a desktop).
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before raising, so a handler that deactivates the field again does not raise the event
  // a second time.
  _focused = false;
  _onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
}

void InputField::Update() {
  if (!_focused) return;
  auto* events = EventSystem::Current();
  if (events != nullptr && events->Selected() != &GetGameObject()) {
    DeactivateInputField();
    return;
  }
  std::string text = _text;
  text += Input::InputString();
  if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
    // Remove one whole UTF-8 character.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For "é" (C3 A9) end steps from 1 back to 0, and both bytes go.
    text.resize(end);
  }
  // Stored before Return is handled, so characters typed in the same frame reach OnEndEdit.
  SetText(std::move(text));
  if (Input::GetKeyDown(Key::Return)) {
    if (events != nullptr) events->SetSelected(nullptr);
    DeactivateInputField();
  }
}

void InputField::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  const ScreenRect& r = placement.rect;
  const float k = placement.scale;
  const float radius = std::min(r.height * 0.5f, 28 * k);
  painter.Fill(r, DrawColor(alpha), radius);
  const Color border = _focused ? Color::Hex(0xFF6F61) : Color::Hex(0xD9CBB0);
  painter.Fill(
      r, ShapeStyle{DrawColor(border, alpha), DrawColor(border, alpha), radius, 0.75f, (_focused ? 5.0f : 3.0f) * k});
  const float pad = 28 * k;
  const ScreenRect inner{r.x + pad, r.y, r.width - 2 * pad, r.height};
  const float quadScale = placement.transformScale > 0 ? placement.transformScale : 1;
  TextStyle style;
  // The transform scale is divided out here and reapplied as quadScale, so a scale animation keeps
  // one pixel size. Font 46 at scale 3 and transform scale 1.5 gives 92 pixels, drawn 1.5 times
  // larger.
  style.pixelSize = std::max(4, static_cast<int>(std::lround(_fontSize * k / quadScale)));
  style.alignment = TextAnchor::MiddleLeft;
  painter.PushClip(inner.Inflated(2));
  ScreenRect ink{inner.x, inner.y + inner.height * 0.5f, 0, 0};
  if (!_text.empty()) {
    // Text longer than the field keeps its end, where the caret is, in view.
    if (painter.MeasureText(_text, style).x * quadScale > inner.width) style.alignment = TextAnchor::MiddleRight;
    ink = painter.Text(inner, _text, style, DrawColor(Color::Hex(0x1F2A44), alpha), quadScale);
  } else if (!_placeholder.empty() && !_focused) {
    painter.Text(inner, _placeholder, style, DrawColor(Color::Hex(0x9AA3B5), alpha), quadScale);
  }
  // Popped before the caret, which can sit just past the inner edge when long text is
  // right-aligned.
  painter.PopClip();
  // The caret blinks twice a second while the field has the keyboard.
  if (_focused && std::fmod(Time::ElapsedTime(), 1.0) < 0.6) {
    const float caretHeight = static_cast<float>(style.pixelSize) * quadScale * 1.1f;
    const float x = _text.empty() ? inner.x : ink.x + ink.width + 2 * k;
    painter.Fill({x, r.y + (r.height - caretHeight) * 0.5f, std::max(2.0f, 4 * k), caretHeight},
                 DrawColor(Color::Hex(0xFF6F61), alpha), 1);
  }
}

}  // namespace engine
