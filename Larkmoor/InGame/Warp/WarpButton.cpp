/*
 * Carries out one warp in two steps: a press looks up the marker and stores its position, and the
 * next Update moves the character and closes the panel. _state links the two and is UpdatePosition
 * only in between. Build makes the button and its caption, and Initialize must follow to give it a
 * place.
 */
#include "Larkmoor/InGame/Warp/WarpButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Warp/WarpPoint.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

using engine::UiTheme;

void WarpButton::Initialize(int no, const std::string& name, engine::GameObject* character,
                            WarpPointHolder* warpPointHolder, engine::GameObject* warpWindow,
                            shared::Localize* localize) {
  _no = no;
  _localize = localize;
  if (_buttonText) _buttonText->SetText(_localize ? _localize->GetText(name) : name);
  _character = character;
  _warpPointHolder = warpPointHolder;
  _warpWindow = warpWindow;
  _state = State::Normal;
  // Initialize may run again on the same button; _bound keeps one subscription, or a single press
  // would call Warp several times.
  if (_button && !_bound) {
    reactive::FromEvent(_button->OnClick()).Subscribe([this] { Warp(); }).AddTo(*this);
    _bound = true;
  }
}

void WarpButton::Warp() {
  if (!_warpPointHolder) return;
  // Place 12 looks for the marker "W12"; without one the state stays as it was.
  const std::optional<engine::Vector3> point = _warpPointHolder->GetWarpPoint(WarpPointHolder::MarkerName(_no));
  if (!point) return;
  warpPosition = *point;
  _state = State::UpdatePosition;
}

void WarpButton::Update() {
  if (_state != State::UpdatePosition) return;
  // Placed, not walked: the body is simply there (and keeps whatever it was doing).
  if (_character) _character->GetTransform().SetPosition(warpPosition);
  _state = State::Normal;
  if (_warpWindow) _warpWindow->SetActive(false);
}

engine::GameObject* WarpButton::Build(engine::Transform* parent) {
  engine::Button* button =
      ui::Button(*parent, "WarpButton", "Place", {0.5f, 1}, {0, 0}, {760, 130}, ui::ButtonStyle::Secondary);
  engine::GameObject& root = button->GetGameObject();
  auto* warp = root.AddComponent<WarpButton>();
  warp->_button = button;
  warp->_buttonText = ui::CaptionOf(*button);
  // Blanks the placeholder "Place" until Initialize writes the real name.
  warp->_buttonText->SetText("");
  return &root;
}

}  // namespace larkmoor
