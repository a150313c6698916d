/*
 * Opens message dialogs by instantiating a template that is loaded on first use and kept, then
 * wires the copy's buttons to callbacks held by its own presenter. ShowDialog runs on the
 * presenter that hands out dialogs, while Present and Answer run on the one belonging to the
 * dialog. A press runs the matching callback and then destroys the dialog's object, whereas Close
 * merely deactivates the latest one.
 */
#include "FennickFramework/UI/Dialog/DialogPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/UI/Dialog/DialogView.h"

namespace fennick {

DialogPresenter* DialogPresenter::ShowDialog(const std::string& description, DialogType dialogType) {
  if (!_template) _template = engine::Resources::Load<engine::Prefab>(TemplatePath);
  if (!_template) {
    engine::Debug::LogError(std::string("DialogPresenter: no template ") + TemplatePath);
    return nullptr;
  }
  engine::GameObject* dialog = engine::Instantiate(*_template);
  auto* presenter = dialog->GetComponent<DialogPresenter>();
  if (!presenter) presenter = dialog->AddComponent<DialogPresenter>();
  // Stored on the presenter that was asked, not on the new dialog, so Close has to be called on
  // that same presenter.
  _lastDialog = presenter;
  presenter->Present(description, dialogType);
  return presenter;
}

void DialogPresenter::Present(const std::string& description, DialogType dialogType) {
  _type = dialogType;
  _view = GetComponent<DialogView>();
  if (!_view) return;
  if (_view->description) _view->description->SetText(description);
  const bool yesNo = dialogType == DialogType::YesNo;
  if (_view->okButton) {
    _view->okButton->GetGameObject().SetActive(!yesNo);
    _view->okButton->OnClick().Add([this] { Answer(nullptr); });
  }
  if (_view->yesButton) {
    _view->yesButton->GetGameObject().SetActive(yesNo);
    // onYes is read at the press, not here, so a callback assigned after ShowDialog returns still
    // takes effect.
    _view->yesButton->OnClick().Add([this] { Answer(onYes); });
  }
  if (_view->noButton) {
    _view->noButton->GetGameObject().SetActive(yesNo);
    _view->noButton->OnClick().Add([this] { Answer(onNo); });
  }
  GetGameObject().SetActive(true);
}

void DialogPresenter::Answer(const std::function<void()>& callback) {
  // A copy: the callback may open another dialog or change this one's callbacks.
  if (auto call = callback) call();
  engine::Object::Destroy(&GetGameObject());
}

void DialogPresenter::Close() {
  if (auto* last = _lastDialog.Get()) last->GetGameObject().SetActive(false);
}

void DialogPresenter::OnDestroy() {
  if (auto destroyed = onDestroyed) destroyed();
}

}  // namespace fennick
