/*
 * Floats a speech bubble over a moving body on the scene's canvas. Build makes the window and its
 * text, Awake moves the object under the canvas, and Setup stores whom to follow and writes the
 * line. From then on LateUpdate projects a point above the target onto the screen, and shows or
 * hides the view's window by whether that point is in front of the camera.
 */
#include "Larkmoor/InGame/NPC/TalkNPCHUDPresenter.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/Ui/UiFactory.h"

namespace larkmoor {

using engine::UiTheme;

void TalkNPCHUDView::Show() {
  if (_window && !_window->ActiveSelf()) _window->SetActive(true);
}

void TalkNPCHUDView::Hide() {
  if (_window && _window->ActiveSelf()) _window->SetActive(false);
}

void TalkNPCHUDPresenter::Awake() {
  if (!_view) _view = GetComponent<TalkNPCHUDView>();
  // Drawn by the scene's canvas wherever it was made: first, so it floats over the world but
  // under every control and panel.
  if (auto* canvas = engine::GameObject::Find("Canvas"); canvas && GetTransform().Parent() != &canvas->GetTransform()) {
    GetTransform().SetParent(&canvas->GetTransform(), false);
    GetTransform().SetAsFirstSibling();
  }
}

void TalkNPCHUDPresenter::Setup(float characterHeight, CharacterStatus& characterStatus, engine::Transform* target) {
  // Only the address is kept, so the status must outlive its use here; NPCRandomWalk owns the
  // status it passes and destroys the bubble in its own OnDestroy.
  _characterStatus = &characterStatus;
  _characterControllerHeight = characterHeight;
  SetTarget(target);
  if (!_view) return;
  // LateUpdate does not write the line, so a later SetMessage shows only after another Setup.
  if (engine::Text* text = _view->TalkText()) text->SetText(message);
  _view->Show();
}

// A null keeps the earlier target, so a bubble that had one goes on following it.
void TalkNPCHUDPresenter::SetTarget(engine::Transform* target) {
  if (!target) {
    engine::Debug::LogError("<Color=Red><a>Missing</a></Color> PlayMakerManager target for PlayerUI.SetTarget.");
    return;
  }
  _targetTransform = target;
}

void TalkNPCHUDPresenter::LateUpdate() {
  engine::Transform* target = _targetTransform.Get();
  auto* rect = GetComponent<engine::RectTransform>();
  engine::Camera* camera = engine::Camera::Main();
  if (!target || !rect || !camera) return;
  engine::Canvas* canvas = rect->GetCanvas();
  auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  if (!canvasRect) return;
  _targetPosition = target->Position() + engine::Vector3(0.0f, _characterControllerHeight, 0.0f);
  engine::Vector3 screen = camera->WorldToScreenPoint(_targetPosition);
  // Behind the camera a point projects mirrored: leave the bubble out of sight instead.
  const bool inFront = screen.z > camera->NearClipPlane();
  // Only the window inside is switched: this object stays active, so a later LateUpdate can show
  // it again.
  if (_view) {
    if (inFront) {
      _view->Show();
    } else {
      _view->Hide();
    }
  }
  if (!inFront) return;
  // Added after the projection, so the gap is in screen pixels whatever the distance to the
  // person.
  if (_view) screen += _view->ScreenOffset;
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(canvasRect->ScreenToLocal({screen.x, screen.y}));
}

engine::GameObject* TalkNPCHUDPresenter::Build(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("NPCHUD", parent);
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {380, 120});
  auto* view = root->AddComponent<TalkNPCHUDView>();
  // The bubble stands on its lower edge, so the pivot point is its little tail.
  auto* window = ui::Element(root->GetTransform(), "Window", {0.5f, 0}, {0, 0}, {380, 110});
  auto* bubble = window->AddComponent<engine::Image>(UiTheme::Cream);
  bubble->SetCornerRadius(40);
  bubble->SetShadow(true, 5, 14);
  bubble->SetRaycastTarget(false);
  // Two little dots under the bubble point at the speaker.
  for (auto [offset, size] : {std::pair{-22.0f, 30.0f}, std::pair{-48.0f, 18.0f}}) {
    auto* dot = ui::Element(window->GetTransform(), "Tail", {0.5f, 0}, {0, offset}, {size, size});
    auto* dotImage = dot->AddComponent<engine::Image>(UiTheme::Cream);
    // Half the size makes a circle: 30 gives 15, 18 gives 9.
    dotImage->SetCornerRadius(size / 2);
    dotImage->SetRaycastTarget(false);
  }
  view->_window = window;
  view->_talkText = ui::Label(window->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::Navy);
  view->_talkText->SetBold(true);
  // Added after the view, so Awake can find it by GetComponent if it runs before _view is set.
  root->AddComponent<TalkNPCHUDPresenter>()->_view = view;
  return root;
}

}  // namespace larkmoor
