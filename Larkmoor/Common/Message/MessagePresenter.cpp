/*
 * Show copies the template under the view, sets its text and lets go of it. From then on the copy
 * runs by itself: Start schedules its removal and Update fades and lifts it, so several messages
 * can be on screen at once.
 */
#include "Larkmoor/Common/Message/MessagePresenter.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/Ui/UiFactory.h"

namespace larkmoor {

using engine::UiTheme;

void MessagePresenter::Awake() {
  // A view assigned beforehand is kept; otherwise the one on the same object is used.
  if (!_view) _view = GetComponent<MessageView>();
}

void MessagePresenter::Show(const std::string& message) {
  auto prefab = engine::Resources::Load<engine::Prefab>(TemplatePath);
  // Returns before the counter, so only messages that were really created are counted.
  if (!prefab || !_view) return;
  engine::GameObject* copy = engine::Instantiate(*prefab, &_view->GetTransform());
  copy->GetTransform().SetLocalPosition(engine::Vector3(0.0f));
  if (auto* rect = copy->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  if (auto* text = copy->GetComponent<MessageText>()) text->SetText(message);
  ++counter;
}

void MessageText::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void MessageText::Start() {
  // Destroys the whole game object, not just this component.
  engine::Object::Destroy(&GetGameObject(), destroyTime);
}

void MessageText::Update() {
  if (auto* text = _text.Get()) {
    engine::Color color = text->GetColor();
    if (color.a >= 0.0f) {
      // From an alpha of 1 this reaches 0 after about 100 frames, and max stops it there.
      color.a = std::max(color.a - 0.01f, 0.0f);
      text->SetColor(color);
    }
  }
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    // The step is per frame, while destroyTime is in seconds: at 60 frames a second the default
    // 1.5 rises 90 units a second.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.0f, speed));
  }
}

engine::GameObject* MessageText::Build(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("MessageText", parent);
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {900, 120});
  auto* text = root->AddComponent<engine::Text>("", UiTheme::BodySize, UiTheme::CoralDeep);
  text->SetBold(true);
  text->SetDropShadow(true);
  text->SetRaycastTarget(false);
  // Without this link SetText and the fade would do nothing.
  root->AddComponent<MessageText>()->_text = text;
  return root;
}

}  // namespace larkmoor
