#include "Larkmoor/Common/Ui/UiFactory.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace larkmoor::ui {

engine::GameObject* Canvas(const std::string& name, int sortOrder) {
  auto* object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
  return object;
}

engine::GameObject* Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
  return object;
}

engine::GameObject* Fill(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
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
  auto* object = Fill(parent, name);
  auto* label = object->AddComponent<engine::Text>(text, size, color);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& caption,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, engine::Color color,
                       engine::Color textColor) {
  auto* object = Element(parent, name, anchor, position, size);
  auto* image = object->AddComponent<engine::Image>(color);
  image->SetCornerRadius(std::min(engine::UiTheme::ButtonRadius, size.y / 2));
  image->SetShadow(true, 8, 20);
  auto* button = object->AddComponent<engine::Button>();
  auto* text = Label(object->GetTransform(), "Text", caption, engine::UiTheme::BodySize, textColor);
  text->SetBold(true);
  return button;
}

engine::Slider* ProgressBar(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto* object = Element(parent, name, anchor, position, size);
  auto* slider = object->AddComponent<engine::Slider>();
  slider->SetRange(0, 1);
  slider->SetValueWithoutNotify(0);
  slider->SetInteractable(false);
  return slider;
}

engine::Text* CaptionOf(engine::Button& button) {
  auto* child = button.GetTransform().Find("Text");
  return child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace larkmoor::ui
