/*
 * Assembles game objects and their components into ready-styled controls. Apart from the canvas,
 * each builder starts from CreateElement, which makes the child object and places its rectangle,
 * and then adds the components that draw it and take input. Colours, radii and text sizes come
 * largely from UiTheme, and the returned component is the handle for further changes.
 */
#include "Engine/UI/UiBuilder.h"

#include "Engine/Input/VariableJoystick.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/JoystickGraphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiTheme.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace engine {

// Created without a parent, so it stands as a root; its Transform is what the other builders take
// as their parent.
Canvas* UiBuilder::CreateCanvas(const std::string& name, int sortOrder) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortOrder(sortOrder);
  return canvas;
}

RectTransform* UiBuilder::CreateElement(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                        Vector2 size) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* rect = object->AddComponent<RectTransform>();
  // Place puts both anchors and the pivot at the same point, so an anchor of {1, 1} with a zero
  // position tucks the element's top right corner into the parent's, and negative offsets move it
  // inwards.
  rect->Place(anchor, position, size);
  return rect;
}

Image* UiBuilder::CreatePanel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size) {
  auto* rect = CreateElement(parent, name, anchor, position, size);
  auto* image = rect->GetGameObject().AddComponent<Image>();
  image->MakePanel(UiTheme::Cream, UiTheme::PanelRadius);
  return image;
}

Text* UiBuilder::CreateText(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                            Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rect = CreateElement(parent, name, anchor, position, size);
  // Text switches off its own raycast target, so a label made here lets presses through to
  // whatever lies behind it.
  return rect->GetGameObject().AddComponent<Text>(text, fontSize, UiTheme::Navy);
}

Button* UiBuilder::CreateButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                                Vector2 position, Vector2 size, ButtonStyle style) {
  auto* rect = CreateElement(parent, name, anchor, position, size);
  GameObject& object = rect->GetGameObject();
  // The image is the button's visible face; the styles below differ only in how they set it up and
  // in the caption colour.
  auto* image = object.AddComponent<Image>();
  // White suits the coral and navy faces; only the light Secondary style replaces it.
  Color textColor = Color::White();
  switch (style) {
    case ButtonStyle::Primary:
      image->SetColor(Color::Hex(0xFF8A70));
      image->SetGradientBottom(UiTheme::CoralDeep);
      image->SetCornerRadius(UiTheme::ButtonRadius);
      image->SetShadow(true, 10, 22, Color::Hex(0xB8443A, 0.35f));
      break;
    case ButtonStyle::Secondary:
      image->SetColor(Color::White());
      image->SetGradientBottom(UiTheme::CreamDeep);
      image->SetCornerRadius(UiTheme::ButtonRadius);
      image->SetShadow(true, 8, 18, Color::Hex(0x1F2A44, 0.18f));
      textColor = UiTheme::Navy;
      break;
    case ButtonStyle::Dark:
      image->SetColor(Color::Hex(0x34405E));
      image->SetGradientBottom(UiTheme::Navy);
      image->SetCornerRadius(UiTheme::ButtonRadius);
      image->SetShadow(true, 8, 18, Color::Hex(0x1F2A44, 0.3f));
      break;
    case ButtonStyle::Round:
      image->SetColor(Color::Hex(0xFF8A70));
      image->SetGradientBottom(UiTheme::CoralDeep);
      // Half the shorter side gives a full circle for a square size, such as radius 80 at 160 x
      // 160, and a pill for an oblong one.
      image->SetCornerRadius(std::min(size.x, size.y) * 0.5f);
      image->SetShadow(true, 10, 24, Color::Hex(0xB8443A, 0.4f));
      break;
  }
  auto* button = object.AddComponent<Button>();
  // Without a caption no child is created, so code that looks for the "Text" child must allow for
  // its absence.
  if (!caption.empty()) {
    auto* label = CreateText(object.GetTransform(), "Text", caption, UiTheme::BodySize, {0.5f, 0.5f}, {0, 0}, size);
    // Replaces the fixed size just given, so the label follows the button if it is resized later.
    // The insets are 16 at the sides and 8 above and below: a 400 x 120 button leaves 368 x 104
    // for the caption.
    label->GetComponent<RectTransform>()->Stretch(16, 8, 16, 8);
    // CreateText made the label navy, so the style's colour has to be set afterwards.
    label->SetColor(textColor);
    label->SetBold(true);
  }
  return button;
}

Slider* UiBuilder::CreateSlider(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                Vector2 size) {
  // The slider paints its own track and knob and handles its own pointer events, so it needs no
  // image or child objects.
  return CreateElement(parent, name, anchor, position, size)->GetGameObject().AddComponent<Slider>();
}

Toggle* UiBuilder::CreateToggle(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                Vector2 size) {
  // The toggle draws its pill at the right-hand side of this rectangle, so a wide size leaves room
  // at the left for a caption.
  return CreateElement(parent, name, anchor, position, size)->GetGameObject().AddComponent<Toggle>();
}

InputField* UiBuilder::CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder,
                                        Vector2 anchor, Vector2 position, Vector2 size) {
  auto* field = CreateElement(parent, name, anchor, position, size)->GetGameObject().AddComponent<InputField>();
  field->SetPlaceholder(placeholder);
  return field;
}

// Builds two levels: the fixed view, which holds the image and the ScrollRect, and a "Content"
// child that moves inside it and stacks the rows. Rows belong under Content; a child added to the
// view itself would not scroll.
ScrollRect* UiBuilder::CreateScrollList(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                        Vector2 size, float spacing) {
  auto* view = CreateElement(parent, name, anchor, position, size);
  GameObject& object = view->GetGameObject();
  // Transparent, but it catches drags that start between rows.
  object.AddComponent<Image>(Color::Clear());
  auto* scroll = object.AddComponent<ScrollRect>();
  // Parented to the view so that its anchors, set by SetContent, refer to the view's rectangle.
  GameObject* content = GameObject::Create("Content", &object.GetTransform());
  auto* contentRect = content->AddComponent<RectTransform>();
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetPadding(8, 8, 8, 8);
  // Anchors the content to the view's top edge at full width, overriding the default centred
  // placement of a new RectTransform. Needs the content's RectTransform to exist already.
  scroll->SetContent(contentRect);
  return scroll;
}

VariableJoystick* UiBuilder::CreateJoystick(Transform& parent, const std::string& name, Vector2 anchor,
                                            Vector2 position, float diameter) {
  // One diameter for both sides keeps the stick's rectangle square.
  auto* rect = CreateElement(parent, name, anchor, position, {diameter, diameter});
  GameObject& object = rect->GetGameObject();
  // The graphic and the input component share one object and so one rectangle; the input component
  // is returned, as that is what callers read.
  object.AddComponent<JoystickGraphic>();
  return object.AddComponent<VariableJoystick>();
}

}  // namespace engine
