/*
 * Fills and moves the bar that floats over a character. Setup hands over the status and the body
 * to follow; from then on Update refreshes the HP number and LateUpdate projects the point above
 * the head onto the canvas, or hides the bar. The bar's fill is separate: it changes only through
 * UpdateHp, which SetTarget calls once at the start. Build makes the template with its view and
 * presenter already joined.
 */
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/CharacterStatus.h"
#include "Larkmoor/Common/Hud/NPCHUDView.h"
#include "Larkmoor/Common/Ui/UiFactory.h"

namespace larkmoor {

using engine::UiTheme;

void NPCHUDPresenter::Awake() {
  if (!_view) _view = GetComponent<NPCHUDView>();
  // The bar is drawn by the scene's canvas, wherever it was made: first, so it floats over the
  // world but under every control and panel.
  if (auto* canvas = engine::GameObject::Find("Canvas"); canvas && GetTransform().Parent() != &canvas->GetTransform()) {
    GetTransform().SetParent(&canvas->GetTransform(), false);
    GetTransform().SetAsFirstSibling();
  }
}

// The status and height are stored before SetTarget runs, because SetTarget fills in the name and
// the bar only when a status is present.
void NPCHUDPresenter::Setup(float characterHeight, CharacterStatus& characterStatus, engine::Transform* target) {
  _characterStatus = &characterStatus;
  _characterControllerHeight = characterHeight;
  SetTarget(target);
}

void NPCHUDPresenter::SetTarget(engine::Transform* target) {
  // A null target is logged and ignored, so the bar goes on following the one it had.
  if (!target) {
    engine::Debug::LogError("<Color=Red><a>Missing</a></Color> PlayMakerManager target for PlayerUI.SetTarget.");
    return;
  }
  _targetTransform = target;
  if (!_view || !_characterStatus) return;
  if (auto* name = _view->_nameText.Get()) name->SetText(_characterStatus->Name());
  if (auto* bar = _view->_HPSlider.Get()) {
    // UpdateHp writes a share between 0 and 1, so the range must be set before the first value.
    bar->SetRange(0.0f, 1.0f);
    UpdateHp();
  }
}

// Whoever changes the HP has to call this, as Update touches only the number. With 30 of 120
// points the bar stands at 0.25.
void NPCHUDPresenter::UpdateHp() {
  if (!_view || !_characterStatus) return;
  auto* bar = _view->_HPSlider.Get();
  if (!bar) return;
  // In double: a bar of 2147483647 points still moves by one part in that many.
  const double share = static_cast<double>(_characterStatus->Hp()) / static_cast<double>(_characterStatus->MaxHp());
  bar->SetValueWithoutNotify(static_cast<float>(share));
}

void NPCHUDPresenter::Update() {
  if (!_targetTransform || !_characterStatus || !_view) return;
  engine::Text* text = _view->HpText();
  const int hp = _characterStatus->Hp();
  // The number is written only when it changes: no text is built on quiet frames.
  if (!text || (_hpShown && hp == _shownHp)) return;
  text->SetText(std::to_string(hp));
  _shownHp = hp;
  _hpShown = true;
}

// Runs after the frame's Update calls, so the bar is placed from where the character ends up and
// doesn't trail a frame behind.
void NPCHUDPresenter::LateUpdate() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  engine::Transform* target = _targetTransform.Get();
  bool visible = target != nullptr;
  engine::Camera* camera = engine::Camera::Main();
  engine::Canvas* canvas = rect->GetCanvas();
  auto* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  // Without a camera or canvas the position is left as it was, and the bar stays visible as long
  // as its target exists.
  if (visible && camera && canvasRect) {
    _targetPosition = target->Position() + engine::Vector3(0.0f, _characterControllerHeight, 0.0f);
    engine::Vector3 screen = camera->WorldToScreenPoint(_targetPosition);
    // Behind the camera a point projects mirrored: hide the bar rather than show it there.
    visible = screen.z > camera->NearClipPlane();
    if (visible) {
      // The offset is added after projection, in screen pixels, so the lift stays the same however
      // far away the character is.
      if (_view) screen += _view->ScreenOffset;
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetAnchoredPosition(canvasRect->ScreenToLocal({screen.x, screen.y}));
    }
  }
  // Only when it changes: the list of graphics is not gathered on quiet frames.
  if (visible == _visible) return;
  _visible = visible;
  // The graphics are switched off, not the object: a deactivated object would get no LateUpdate
  // and could never show itself again.
  for (engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<engine::Graphic>()) {
    graphic->SetEnabled(visible);
  }
}

engine::GameObject* NPCHUDPresenter::Build(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("NPCHUD", parent);
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {420, 150});
  auto* panel = root->AddComponent<engine::Image>(engine::Color::Hex(0x2E1F4F, 0.82f));
  panel->SetCornerRadius(28);
  panel->SetShadow(true, 6, 18);
  // The panel lets pointer input through, so it does not block what lies beneath it.
  panel->SetRaycastTarget(false);
  auto* view = root->AddComponent<NPCHUDView>();

  auto* name = ui::Element(root->GetTransform(), "Name", {0, 1}, {24, -12}, {250, 60});
  view->_nameText = ui::Label(name->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::Cream);
  view->_nameText->SetBold(true);
  view->_nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* number = ui::Element(root->GetTransform(), "Hp", {1, 1}, {-24, -12}, {140, 60});
  auto* hpText = ui::Label(number->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::Sun);
  hpText->SetAlignment(engine::TextAnchor::MiddleRight);
  view->SetHpText(hpText);
  // 372 of the panel's 420 units leaves 24 on either side, the same inset as the name and number.
  auto* bar = ui::ProgressBar(root->GetTransform(), "HPSlider", {0.5f, 0}, {0, 22}, {372, 36});
  bar->SetFillColor(UiTheme::Coral);
  bar->SetHandleVisible(false);
  view->_HPSlider = bar;
  auto* talk = ui::Element(root->GetTransform(), "Talk", {0.5f, 1}, {0, 60}, {420, 60});
  view->_talkText = ui::Label(talk->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::Cream);

  // The view is added first, so a presenter searching for it in Awake can find it on the same
  // object.
  root->AddComponent<NPCHUDPresenter>()->_view = view;
  return root;
}

}  // namespace larkmoor
