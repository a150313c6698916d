/*
 * Shows the review dialog and carries out the player's choice. Review calls Show with the store
 * address and itself; each button then ends in Answer, which opens a page if there is one, reports
 * back through DoneReview and hides the dialog. BuildReviewDialog creates the objects and connects
 * the view to the presenter.
 */
#include "FennickFramework/Review/AndroidReviewDialogPresenter.h"

#include "Engine/Platform/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "FennickFramework/Review/Review.h"
#include "Shared/Localize.h"

namespace fennick {

using engine::UiBuilder;
using engine::UiTheme;

void AndroidReviewDialogPresenter::Awake() {
  // Without a view nothing is bound and _bound stays false, so a later call can still do it. Once
  // bound, a repeated call adds no second set of handlers, which would answer twice per press.
  if (_bound || !_view) return;
  _bound = true;
  // The handlers read requestUrl and storeUrl when pressed, so addresses set after binding are the
  // ones used.
  if (_view->_requestButton) _view->_requestButton->OnClick().Add([this] { Answer(requestUrl); });
  if (_view->_reviewButton) _view->_reviewButton->OnClick().Add([this] { Answer(storeUrl); });
  if (_view->_notReviewButton) _view->_notReviewButton->OnClick().Add([this] { Answer({}); });
}

void AndroidReviewDialogPresenter::Show(const std::string& url, Review* review) {
  storeUrl = url;
  _review = review;
  GetGameObject().SetActive(true);
}

// An empty address opens nothing but still counts as an answer. Declining therefore ends the
// prompt for good, just as opening a page does, because DoneReview stores the completed flag.
void AndroidReviewDialogPresenter::Answer(const std::string& open) {
  if (!open.empty()) engine::Application::OpenURL(open);
  if (_review) _review->DoneReview();
  GetGameObject().SetActive(false);
}

namespace {

engine::Text* ReviewCaption(engine::Button* button) {
  auto* child = button->GetTransform().Find("Text");
  return child ? child->GetGameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Everything hangs below one full-screen root that also carries the presenter, so switching the
// presenter's object shows or hides backdrop and panel together. The caller still has to set
// requestUrl; while it is empty, the feedback button only records the answer.
AndroidReviewDialogPresenter* BuildReviewDialog(engine::Transform& canvas, shared::Localize* localize) {
  auto* root = engine::GameObject::Create("ReviewDialog", &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.5f));
  auto* panel = UiBuilder::CreatePanel(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 980});
  panel->GetGameObject().AddComponent<engine::PopIn>();
  auto& p = panel->GetTransform();
  auto* star = UiBuilder::CreateElement(p, "Star", {0.5f, 1}, {0, -60}, {150, 150});
  auto* starImage = star->GetGameObject().AddComponent<engine::Image>(UiTheme::Sun);
  // Half of the 150 side, which rounds the square into a circle.
  starImage->SetCornerRadius(75);
  starImage->SetRaycastTarget(false);
  auto* starText = UiBuilder::CreateText(star->GetTransform(), "Text", "\u2605", UiTheme::TitleSize, {0.5f, 0.5f},
                                         {0, 0}, {150, 150});
  starText->SetColor(engine::Color::White());
  starText->SetRaycastTarget(false);
  auto* text = UiBuilder::CreateText(p, "ReviewDialogText", "ReviewDialogText", UiTheme::BodySize, {0.5f, 1}, {0, -240},
                                     {800, 200});
  text->SetRaycastTarget(false);

  auto* view = root->AddComponent<AndroidReviewDialogView>();
  // The offsets count up from the panel's bottom edge, so from the top the order is review,
  // request, not-review.
  view->_reviewButton = UiBuilder::CreateButton(p, "ReviewButton", "ReviewButton", {0.5f, 0}, {0, 380}, {640, 150});
  view->_requestButton = UiBuilder::CreateButton(p, "RequestButton", "RequestButton", {0.5f, 0}, {0, 210}, {640, 140},
                                                 engine::ButtonStyle::Secondary);
  view->_notReviewButton = UiBuilder::CreateButton(p, "NotReviewButton", "NotReviewButton", {0.5f, 0}, {0, 50},
                                                   {640, 140}, engine::ButtonStyle::Secondary);
  // The captions set here are lookup keys.
  if (localize) {
    // Each lookup replaces the key with its translation, so this can run only once per dialog: a
    // second pass would look up the translated text. Without a localizer the keys themselves stay
    // visible.
    text->SetText(localize->GetText(text->GetText()));
    for (engine::Button* button :
         {view->_reviewButton.Get(), view->_requestButton.Get(), view->_notReviewButton.Get()}) {
      if (auto* caption = ReviewCaption(button)) caption->SetText(localize->GetText(caption->GetText()));
    }
  }
  auto* presenter = root->AddComponent<AndroidReviewDialogPresenter>();
  presenter->_view = view;
  root->SetActive(false);
  return presenter;
}

}  // namespace fennick
