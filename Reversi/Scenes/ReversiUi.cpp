/*
 * Supplies the pieces the Reversi scenes are put together from: the camera, the sun, the sound
 * player and the parts of the interface. The interface helpers create an element under a parent,
 * style it and return the component or object the caller has to wire up. Labels, pictures and disk
 * icons give up their raycasts so touches reach what lies behind them, while popups and touch
 * catchers keep theirs to stop touches.
 */
#include "Reversi/Scenes/ReversiUi.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Reversi/Game/SoundConstants.h"

namespace reversi::scenes {

using engine::Color;
using engine::UiBuilder;
using engine::UiTheme;

engine::Camera* MainCamera(const Vector3& position, const Vector3& euler, float fieldOfView) {
  auto* object = engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  // The angles are in degrees: the match passes {64, 0, 0}, which tilts the camera steeply down
  // towards the table.
  object->GetTransform().SetPositionAndRotation(position, engine::math::Euler(euler));
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(UiTheme::Sky);
  camera->SetFieldOfView(fieldOfView);
  // Anything nearer than 0.3 or farther than 200 units is cut off. The match camera, 31 units up,
  // keeps the table well inside that range.
  camera->SetClipPlanes(0.3f, 200.0f);
  return camera;
}

void Sun() {
  auto* object = engine::GameObject::Create("Sun");
  object->GetTransform().SetRotation(engine::math::Euler(55, 30, 0));
  auto* light = object->AddComponent<engine::Light>();
  light->SetColor(Color::Hex(0xFFF1DC));
  light->SetIntensity(0.8f);
  // The ambient colour belongs to the same light component, so the bluish fill and the warm direct
  // light are balanced here together.
  light->SetAmbientColor(Color::Hex(0x6A7288));
}

void SoundPlayer() {
  auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<fennick::SoundManager>();
  // The title and result music is loaded along with the match's, so a caller need not say which
  // scene it is building.
  sound->LoadClips({SoundConstants::BGMName_Title, SoundConstants::BGMName_Game, SoundConstants::BGMName_Result},
                   {SoundConstants::SEName_TapStart, SoundConstants::SEName_Cursor, SoundConstants::SEName_Cancel,
                    SoundConstants::SEName_Decision, SoundConstants::SEName_PutStone});
}

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 anchor, Vector2 position, Vector2 box, engine::Color color, bool bold,
                    engine::TextAnchor alignment) {
  auto* label = UiBuilder::CreateText(parent, name, text, size, anchor, position, box);
  label->SetColor(color);
  label->SetBold(bold);
  label->SetAlignment(alignment);
  // Text often lies on a button or a touch catcher and must not take the touch meant for it.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* TextButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size, engine::ButtonStyle style) {
  return UiBuilder::CreateButton(parent, name, caption, anchor, position, size, style);
}

engine::Button* PictureButton(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size, engine::Image*& face) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, size);
  // Stays a raycast target, unlike the image in Picture, because it is the surface the button is
  // touched on. It is also handed back through face so the caller can set its texture.
  face = rect->GetGameObject().AddComponent<engine::Image>(Color::White());
  return rect->GetGameObject().AddComponent<engine::Button>();
}

engine::Image* Picture(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, size);
  auto* image = rect->GetGameObject().AddComponent<engine::Image>(Color::White());
  image->SetRaycastTarget(false);
  return image;
}

engine::Image* DiskIcon(engine::Transform& parent, const std::string& name, Player side, Vector2 anchor,
                        Vector2 position, float diameter) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, {diameter, diameter});
  const bool dark = side == Player::Dark;
  auto* image = rect->GetGameObject().AddComponent<engine::Image>(dark ? Color::Hex(0x3A4563) : Color::White());
  image->SetGradientBottom(dark ? Color::Hex(0x151C2E) : Color::Hex(0xE9E2D2));
  // A radius of half the side turns the square element into a circle: 45 for the count panel's
  // icon of 90.
  image->SetCornerRadius(diameter / 2);
  image->SetShadow(true, 4, 10, Color::Hex(0x1F2A44, 0.3f));
  image->SetRaycastTarget(false);
  return image;
}

// Returns the full-screen root, still active, and sets panel to the box for the contents. A caller
// that wants the window closed at first has to deactivate the root itself.
engine::GameObject* Popup(engine::Transform& canvas, const std::string& name, Vector2 panelSize,
                          engine::Transform*& panel) {
  auto* root = engine::GameObject::Create(name, &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  // The dim layer covers the whole canvas and keeps its raycasts, so touches beside the panel do
  // not reach the screen beneath.
  root->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.55f));
  auto* image = UiBuilder::CreatePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  // Placed on the panel and not on the root, so the effect applies to the box and leaves the dim
  // layer alone.
  image->GetGameObject().AddComponent<engine::PopIn>();
  panel = &image->GetTransform();
  return root;
}

engine::GameObject* TouchCatcher(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>()->Stretch();
  // Invisible but still a raycast target: the image is what gives the object an area that can be
  // touched.
  object->AddComponent<engine::Image>(Color::Clear());
  return object;
}

// Fills the canvas with an opaque gradient, so it has to be created before the elements that
// should appear in front of it.
void Backdrop(engine::Transform& canvas) {
  auto* backdrop = engine::GameObject::Create("Backdrop", &canvas);
  backdrop->AddComponent<engine::RectTransform>()->Stretch();
  auto* image = backdrop->AddComponent<engine::Image>(Color::Hex(0xBFE6FA));
  image->SetGradientBottom(Color::Hex(0xFFF3DF));
  image->SetRaycastTarget(false);
}

engine::Toggle* ToggleRow(engine::Transform& parent, const std::string& toggleName, const std::string& caption,
                          float top) {
  // top is the offset from the parent's top edge, negative going down. The caption's 620 and the
  // toggle's 160 leave 40 of the row's 820 units free between them.
  auto* row = UiBuilder::CreateElement(parent, toggleName + "Row", {0.5f, 1}, {0, top}, {820, 120});
  Label(row->GetTransform(), "Caption", caption, UiTheme::BodySize * 0.8f, {0, 0.5f}, {0, 0}, {620, 110}, UiTheme::Navy,
        false, engine::TextAnchor::MiddleLeft);
  return UiBuilder::CreateToggle(row->GetTransform(), toggleName, {1, 0.5f}, {0, 0}, {160, 90});
}

engine::Slider* SliderRow(engine::Transform& parent, const std::string& sliderName, const std::string& caption,
                          float top) {
  auto* row = UiBuilder::CreateElement(parent, sliderName + "Row", {0.5f, 1}, {0, top}, {820, 180});
  Label(row->GetTransform(), "Caption", caption, UiTheme::BodySize * 0.8f, {0, 1}, {0, 0}, {820, 70}, UiTheme::Navy,
        false, engine::TextAnchor::MiddleLeft);
  auto* slider = UiBuilder::CreateSlider(row->GetTransform(), sliderName, {0.5f, 0}, {0, 10}, {800, 80});
  // The sound settings presenter reads this range as silence at 0, or -80 dB, up to full volume at
  // 1, or 0 dB, so the two must change together.
  slider->SetRange(0, 1);
  return slider;
}

}  // namespace reversi::scenes
