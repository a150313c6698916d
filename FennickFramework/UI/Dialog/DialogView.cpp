/*
 * Builds the dialog's object tree in code and translates its button captions. BuildDialogCanvas
 * creates the canvas, shade and panel, then points a DialogView at the controls and puts a
 * DialogPresenter beside it. Awake treats each button's present caption as a lookup key and
 * replaces it with the text found.
 */
#include "FennickFramework/UI/Dialog/DialogView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Shared/Localize.h"

namespace fennick {

using engine::UiBuilder;
using engine::UiTheme;

namespace {

// Gives nullptr for a missing button or one without a "Text" child, which lets Awake skip it.
engine::Text* DialogCaption(engine::Button* button) {
  if (!button) return nullptr;
  auto* child = button->GetTransform().Find("Text");
  return child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void DialogView::Awake() {
  auto* localize = FindObjectOfType<shared::Localize>();
  if (!localize) return;
  for (engine::Button* button : {okButton.Get(), yesButton.Get(), noButton.Get()}) {
    if (auto* caption = DialogCaption(button)) caption->SetText(localize->GetText(caption->GetText()));
  }
}

engine::GameObject* BuildDialogCanvas(engine::Transform* parent) {
  // Above the screens' own canvases; only the advertisements' canvas is drawn over it.
  auto* canvas = UiBuilder::CreateCanvas("DialogCanvas", 500);
  auto* root = &canvas->GetGameObject();
  if (parent) root->GetTransform().SetParent(parent, false);
  auto& t = root->GetTransform();

  auto* background = engine::GameObject::Create("Background", &t);
  background->AddComponent<engine::RectTransform>()->Stretch();
  background->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.5f));

  auto* panel = UiBuilder::CreatePanel(t, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 700});
  panel->GetGameObject().AddComponent<engine::PopIn>();
  auto& p = panel->GetTransform();
  auto* description = UiBuilder::CreateText(p, "Description", "", UiTheme::BodySize, {0.5f, 1}, {0, -60}, {800, 400});
  description->SetRaycastTarget(false);
  description->SetLineSpacing(1.15f);

  auto* view = root->AddComponent<DialogView>();
  view->description = description;
  view->background = background;
  view->okButton = UiBuilder::CreateButton(p, "OkButton", "OK", {0.5f, 0}, {0, 60}, {480, 150});
  // Yes and No sit 200 either side of the middle and are 360 wide, which leaves a gap of 40. They
  // overlap the OK button's place because Present shows either OK or this pair.
  view->yesButton = UiBuilder::CreateButton(p, "YesButton", "Yes", {0.5f, 0}, {200, 60}, {360, 150});
  view->noButton =
      UiBuilder::CreateButton(p, "NoButton", "No", {0.5f, 0}, {-200, 60}, {360, 150}, engine::ButtonStyle::Secondary);
  // Added here so that ShowDialog finds a presenter on the copy.
  root->AddComponent<DialogPresenter>();
  return root;
}

}  // namespace fennick
