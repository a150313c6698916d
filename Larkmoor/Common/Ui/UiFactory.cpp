/*
 * Builds the standard pieces of a screen on top of UiBuilder and the engine's components. Canvas,
 * Element and Fill give bare objects to build under, and the other makers return the component
 * that the caller goes on to use. Label is itself a Fill with a text on it, so its place and size
 * come from its parent.
 */
#include "Larkmoor/Common/Ui/UiFactory.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace larkmoor::ui {

using engine::UiBuilder;

engine::GameObject* Canvas(const std::string& name, int sortOrder) {
  return &UiBuilder::CreateCanvas(name, sortOrder)->GetGameObject();
}

engine::GameObject* Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  return &UiBuilder::CreateElement(parent, name, anchor, position, size)->GetGameObject();
}

engine::GameObject* Fill(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
  // Stretched over the parent, which is why Fill takes no anchor, position or size.
  object->AddComponent<engine::RectTransform>()->Stretch();
  return object;
}

engine::Image* Panel(engine::GameObject& object, engine::Color color, float radius) {
  auto* image = object.AddComponent<engine::Image>(color);
  image->MakePanel(color, radius);
  return image;
}

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color) {
  auto* label = Fill(parent, name)->AddComponent<engine::Text>(text, size, color);
  // A label covers its whole parent, so as a raycast target it could take the taps meant for what
  // lies beneath it.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, ButtonStyle style) {
  return UiBuilder::CreateButton(parent, name, caption, anchor, position, size, style);
}

engine::Slider* ProgressBar(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto* slider = UiBuilder::CreateSlider(parent, name, anchor, position, size);
  // The bar works in fractions: a value of 0.25 shows it a quarter full.
  slider->SetRange(0, 1);
  // Sets the empty start without raising a change event.
  slider->SetValueWithoutNotify(0);
  // The player cannot drag the bar; only code moves it.
  slider->SetInteractable(false);
  return slider;
}

engine::Text* CaptionOf(engine::Button& button) {
  // Depends on the caption object being named "Text". The result is nullptr when there is no such
  // child or it carries no text component, so callers must check it.
  auto* child = button.GetTransform().Find("Text");
  return child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace larkmoor::ui
