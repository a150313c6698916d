// The cross-promotion's dialog: a dimmed screen, the other app's picture, its title and text, and
// Yes and No.
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "FennickFramework/OwnAd/HttpClient.h"

namespace fennick {

using engine::UiBuilder;
using engine::UiTheme;

namespace {

// The caption is looked up as the button's child named "Text". The result is null when there is no
// such child or it carries no Text component, and HttpClient::Present then leaves that caption
// alone.
engine::Text* HouseAdCaption(engine::Button& button) {
  auto* child = button.GetTransform().Find("Text");
  return child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Builds the whole dialog once and stores its parts on the client, which later only fills and
// toggles them. The title and text stay empty until Present sets them from a reply.
void BuildHouseAdDialog(engine::Transform& canvas, HttpClient& client) {
  auto* guard = engine::GameObject::Create("HouseAdTouchGuard", &canvas);
  guard->AddComponent<engine::RectTransform>()->Stretch();
  guard->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.55f));
  client._touchGuard = guard;

  auto* dialog = UiBuilder::CreatePanel(canvas, "HouseAdDialog", {0.5f, 0.5f}, {0, 0}, {940, 1220});
  dialog->GetGameObject().AddComponent<engine::PopIn>();
  auto& d = dialog->GetTransform();
  auto* frame = UiBuilder::CreateElement(d, "AppImageFrame", {0.5f, 1}, {0, -40}, {860, 484});
  auto* frameImage = frame->GetGameObject().AddComponent<engine::Image>(UiTheme::Sky);
  frameImage->SetCornerRadius(28);
  frameImage->SetRaycastTarget(false);
  // The picture must stay a direct child of the frame: Present reads the parent's size as the box
  // to fit the picture into, and shrinks only the picture.
  auto* picture = UiBuilder::CreateElement(frame->GetTransform(), "AppImage", {0.5f, 0.5f}, {0, 0}, {860, 484});
  client._image = picture->GetGameObject().AddComponent<engine::Image>(engine::Color::White());
  client._image->SetCornerRadius(28);
  client._image->SetRaycastTarget(false);

  client._titleText =
      UiBuilder::CreateText(d, "TitleText", "", UiTheme::TitleSize * 0.72f, {0.5f, 1}, {0, -560}, {860, 180});
  client._titleText->SetBold(true);
  client._titleText->SetRaycastTarget(false);
  client._descriptionText =
      UiBuilder::CreateText(d, "DescriptionText", "", UiTheme::BodySize * 0.85f, {0.5f, 1}, {0, -760}, {840, 260});
  client._descriptionText->SetAlignment(engine::TextAnchor::UpperCenter);
  client._descriptionText->SetColor(UiTheme::NavySoft);
  client._descriptionText->SetRaycastTarget(false);

  // Both buttons hang from the middle of the bottom edge, 205 to each side. That puts them 410
  // apart, and a width of 390 leaves a gap of 20.
  client._yesButton = UiBuilder::CreateButton(d, "YesButton", "Yes", {0.5f, 0}, {205, 60}, {390, 150});
  client._yesButtonText = HouseAdCaption(*client._yesButton);
  client._noButton =
      UiBuilder::CreateButton(d, "NoButton", "No", {0.5f, 0}, {-205, 60}, {390, 150}, engine::ButtonStyle::Secondary);
  client._noButtonText = HouseAdCaption(*client._noButton);
  client._dialog = &dialog->GetGameObject();

  // The debug controls are placed on the canvas, not in the dialog, so hiding the dialog does not
  // hide them. HttpClient::Start decides whether each is shown.
  client._debugRequestButton = UiBuilder::CreateButton(canvas, "DebugRequestButton", "App info", {0, 0}, {30, 220},
                                                       {260, 120}, engine::ButtonStyle::Dark);
  client._debugRequestButton->GetGameObject().SetActive(false);
  client._debugText =
      UiBuilder::CreateText(canvas, "DebugText", "", UiTheme::CaptionSize, {0, 0}, {30, 350}, {420, 60});
  client._debugText->SetAlignment(engine::TextAnchor::MiddleLeft);
  client._debugText->SetRaycastTarget(false);
  client._debugText->GetGameObject().SetActive(false);
  // The guard and the dialog are siblings, so each has to be switched separately, as Present and
  // Hide do.
  guard->SetActive(false);
  dialog->GetGameObject().SetActive(false);
}

}  // namespace fennick
