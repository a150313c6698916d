/*
 * Wraps UiBuilder in small helpers, so that the screens and popups share one look. Apart from
 * CaptionOf, which looks up an existing text, they create an element under a given parent, style
 * it and return the part the caller goes on using. A second part comes back through a parameter: a
 * reference in Popup, an optional pointer in Badge and ToggleRow.
 */
#include "Sudoku/Scenes/SudokuUi.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace sudoku::scenes {

using engine::UiBuilder;
using engine::UiTheme;

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 anchor, Vector2 position, Vector2 box, engine::Color color, bool bold,
                    engine::TextAnchor alignment) {
  auto* label = UiBuilder::CreateText(parent, name, text, size, anchor, position, box);
  label->SetColor(color);
  label->SetBold(bold);
  label->SetAlignment(alignment);
  return label;
}

engine::Button* MakeButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size, engine::ButtonStyle style) {
  return UiBuilder::CreateButton(parent, name, caption, anchor, position, size, style);
}

// Looks only at direct children and stops at the first one named "Text". Without such a child the
// result is null, so callers must know how the button was built.
engine::Text* CaptionOf(engine::Button& button) {
  for (engine::Transform* child : button.GetTransform().Children()) {
    if (child->GetGameObject().Name() == "Text") return child->GetGameObject().GetComponent<engine::Text>();
  }
  return nullptr;
}

engine::GameObject* Popup(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                          engine::Transform*& panel) {
  auto* root = engine::GameObject::Create(name, &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.55f));
  auto* image = UiBuilder::CreatePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  // PopIn goes on the panel alone, so the shade behind it does not take part in the animation.
  image->GetGameObject().AddComponent<engine::PopIn>();
  panel = &image->GetTransform();
  return root;
}

engine::Text* Badge(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                    engine::Color color, engine::Image** image) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, size);
  auto* back = rect->GetGameObject().AddComponent<engine::Image>(color);
  // Half the height rounds the short sides fully: 60 by 60 gives a circle, 96 by 52 a pill with
  // radius 26.
  back->SetCornerRadius(size.y * 0.5f);
  back->SetShadow(true, 4, 10, engine::Color::Hex(0x1F2A44, 0.2f));
  back->SetRaycastTarget(false);
  if (image != nullptr) *image = back;
  auto* text =
      UiBuilder::CreateText(rect->GetTransform(), "Text", "", UiTheme::CaptionSize * 0.85f, {0.5f, 0.5f}, {0, 0}, size);
  text->SetColor(engine::Color::White());
  text->SetBold(true);
  return text;
}

engine::Toggle* ToggleRow(engine::Transform& parent, const std::string& toggleName, const std::string& caption,
                          float top, engine::Text** label) {
  // The row is named after the toggle, such as "NotesToggleRow", while the toggle inside keeps the
  // plain name. A caption of 620 and a switch of 160 leave 40 units between them in the width of
  // 820.
  auto* row = UiBuilder::CreateElement(parent, toggleName + "Row", {0.5f, 1}, {0, top}, {820, 110});
  auto* text = Label(row->GetTransform(), "Caption", caption, UiTheme::BodySize * 0.85f, {0, 0.5f}, {0, 0}, {620, 100},
                     UiTheme::Navy, false, engine::TextAnchor::MiddleLeft);
  if (label != nullptr) *label = text;
  return UiBuilder::CreateToggle(row->GetTransform(), toggleName, {1, 0.5f}, {0, 0}, {160, 86});
}

}  // namespace sudoku::scenes
