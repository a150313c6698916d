/*
 * Builds one hidden panel in Awake and afterwards changes just its text, visibility and countdown.
 * Show reaches the component through Instance, which creates it when none is live; Display fills
 * the panel and sets the countdown, and Update runs that down and hides the panel.
 */
#include "Shared/SaveFailureNotice.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"

namespace shared {

using engine::UiTheme;

void SaveFailureNotice::Show(const std::string& text) {
  // Instance answers nullptr once the application is quitting, and the text is then dropped.
  if (SaveFailureNotice* notice = Instance()) notice->Display(text);
}

bool SaveFailureNotice::IsShowing() const {
  return _panel && _panel->ActiveSelf();
}

const std::string& SaveFailureNotice::ShownText() const {
  // Static because a reference is returned, which has to stay valid after the call.
  static const std::string none;
  return _text ? _text->GetText() : none;
}

void SaveFailureNotice::Awake() {
  engine::GameObject& root = GetGameObject();
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>()->SetSortOrder(SortOrder);
  // Below the header, where the money and the buttons are.
  engine::Image* panel =
      engine::UiBuilder::CreatePanel(root.GetTransform(), "Notice", {0.5f, 1.0f}, {0, -250}, {960, 190});
  panel->SetColor(UiTheme::Navy);
  panel->SetRaycastTarget(false);
  engine::Text* text = engine::UiBuilder::CreateText(panel->GetTransform(), "Text", "", UiTheme::CaptionSize,
                                                     {0.5f, 0.5f}, {0, 0}, {900, 160});
  text->SetColor(engine::Color::White());
  text->SetWrap(true);
  text->SetRaycastTarget(false);
  _panel = &panel->GetGameObject();
  _text = text;
  _panel->SetActive(false);
}

void SaveFailureNotice::Display(const std::string& text) {
  if (!_panel || !_text) return;
  _text->SetText(text);
  _panel->SetActive(true);
  // Set anew, not added to: a second text 4 seconds after the first stays for its own 6, so the
  // panel hides at about second 10.
  _remaining = ShowSeconds;
}

void SaveFailureNotice::Update() {
  if (_remaining <= 0.0f) return;
  _remaining -= engine::Time::DeltaTime();
  if (_remaining <= 0.0f && _panel) _panel->SetActive(false);
}

}  // namespace shared
