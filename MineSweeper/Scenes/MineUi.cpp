/*
 * Builds the shared pieces of the Minesweeper screens on top of UiBuilder, and makes sure the
 * long-lived services exist. A scene builder calls the services and, where it has no board, the
 * sky camera first, then hangs labels, pictures, buttons and popups under a canvas or a card.
 * Labels, pictures and the backdrop give up touches so that whatever lies beneath them still gets
 * them; buttons and the popup's shade keep them. Objects are returned raw for the caller to wire
 * into its screen component.
 */
#include "MineSweeper/Scenes/MineUi.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Screens/ScreenPictures.h"
#include "MineSweeper/Screens/SoundToggle.h"
#include "MineSweeper/Sound/MinePuzzleSoundManager.h"

namespace minesweeper::scenes {

using engine::UiBuilder;
using engine::UiTheme;

void PlaceMineServices() {
  // Looked up first so that entering from a scene that already has a sound player does not add a
  // second one.
  if (!engine::Runtime::Current().FindObjectOfType<fennick::SoundManager>()) {
    // Started in a Minesweeper scene: the town's sound player is not there yet.
    auto* shared = engine::GameObject::Create("SoundManager")->AddComponent<fennick::SoundManager>();
    shared->LoadClips({}, {"decision29", "click"});
  }
  // The returned instances are dropped on purpose: the calls are made for their effect of having
  // the three objects in place before a scene uses them.
  MineSweeperGameManager::Instance();
  MineSweeperGameSettings::Instance();
  MinePuzzleSoundManager::Instance();
}

void SkyCamera() {
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(UiTheme::Sky);
}

void MineBackdrop(engine::Transform& canvas) {
  auto* backdrop = engine::GameObject::Create("Backdrop", &canvas);
  backdrop->AddComponent<engine::RectTransform>()->Stretch();
  auto* image = backdrop->AddComponent<engine::Image>(engine::Color::Hex(0xBFE6FA));
  image->SetGradientBottom(engine::Color::Hex(0xFFF3DF));
  image->SetRaycastTarget(false);
}

engine::Text* MineLabel(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                        Vector2 anchor, Vector2 position, Vector2 box, engine::Color color, bool bold,
                        engine::TextAnchor alignment) {
  auto* label = UiBuilder::CreateText(parent, name, text, size, anchor, position, box);
  label->SetColor(color);
  label->SetBold(bold);
  label->SetAlignment(alignment);
  // Labels often lie on buttons, and one that took touches would catch the press meant for the
  // button.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* MineButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                           Vector2 anchor, Vector2 position, Vector2 size, engine::ButtonStyle style) {
  return UiBuilder::CreateButton(parent, name, caption, anchor, position, size, style);
}

engine::Image* MinePicture(engine::Transform& parent, const std::string& name, const std::string& texture,
                           Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rect = UiBuilder::CreateElement(parent, name, anchor, position, size);
  auto* image = rect->GetGameObject().AddComponent<engine::Image>();
  // The path has no extension and goes through LoadScreenPicture, like
  // "Textures/MineSweeper/UI/clock".
  image->SetTexture(LoadScreenPicture(texture));
  image->SetRaycastTarget(false);
  return image;
}

engine::GameObject* MinePopup(engine::Transform& canvas, const std::string& name, Vector2 cardSize,
                              engine::Transform*& card) {
  auto* root = engine::GameObject::Create(name, &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  // This image is left a touch target, unlike the others here. That keeps presses from the buttons
  // below, and BoardCamera starts no drag where the event system finds an element.
  root->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.55f));
  auto* panel = UiBuilder::CreatePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, cardSize);
  // Sits on the card and not on the root, so the shade covers the screen at once while the card
  // pops in.
  panel->GetGameObject().AddComponent<engine::PopIn>();
  card = &panel->GetTransform();
  return root;
}

// Both buttons fill the same rectangle, and SoundToggle, which gets both, goes on the parent's
// object. Calling this twice for one parent would put two switches on it.
SoundToggle* MineSoundButtons(engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* on = MineButton(parent, "SoundOnButton", "Sound on", anchor, position, size, engine::ButtonStyle::Secondary);
  auto* off = MineButton(parent, "SoundOffButton", "Sound off", anchor, position, size, engine::ButtonStyle::Secondary);
  for (engine::Button* button : {on, off}) {
    // The caption is looked up by its child name "Text"; a button without such a child keeps its
    // size.
    if (auto* text = button->GetTransform().Find("Text")) {
      text->GetGameObject().GetComponent<engine::Text>()->SetFontSize(UiTheme::CaptionSize);
    }
  }
  // The face is a gradient, so both its upper and lower colour have to change for the off button
  // to look grey.
  off->GetComponent<engine::Image>()->SetColor(engine::Color::Hex(0xE3E6EE));
  off->GetComponent<engine::Image>()->SetGradientBottom(UiTheme::Disabled);
  auto* toggle = parent.GetGameObject().AddComponent<SoundToggle>();
  toggle->_soundOnButton = on;
  toggle->_soundOffButton = off;
  return toggle;
}

}  // namespace minesweeper::scenes
