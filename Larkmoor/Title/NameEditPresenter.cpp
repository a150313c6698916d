/*
 * Fills the name field from the repository, hands the typed text back on OK, and closes the panel
 * only once the save went through. Awake does the wiring, Show refreshes the field each time the
 * panel opens, and OnOk ends in Hide unless saving threw.
 */
#include "Larkmoor/Title/NameEditPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/PlayerData/CharacterNameRepository.h"
#include "Packages/SaveStore/SaveStoreErrors.h"
#include "Shared/Localize.h"

namespace larkmoor {

void NameEditView::Awake() {
  if (nameEditText && localize) nameEditText->SetText(localize->GetText("名前を入力してください"));
}

void NameEditPresenter::Awake() {
  if (!_view) return;
  if (_view->inputField && _characterNameRepository) _view->inputField->SetText(_characterNameRepository->LoadName());
  if (_view->okButton) _view->okButton->OnClick().Add([this] { OnOk(); });
}

void NameEditPresenter::Show() {
  GetGameObject().SetActive(true);
  if (_view && _view->inputField && _characterNameRepository) {
    // Refilled on every opening, so text that was typed but not saved before an earlier Hide does
    // not come back.
    _view->inputField->SetText(_characterNameRepository->CharacterName().Value());
  }
}

void NameEditPresenter::Hide() {
  if (_view && _view->inputField) _view->inputField->DeactivateInputField();
  GetGameObject().SetActive(false);
}

void NameEditPresenter::OnOk() {
  if (_characterNameRepository && _view && _view->inputField) {
    try {
      // Only SaveFileError is handled here; another exception would leave OnOk before Hide runs.
      _characterNameRepository->SaveName(_view->inputField->GetText());
    } catch (const savestore::SaveFileError&) {
      // The player has been told; the header goes back to the stored name and the panel stays
      // open with what was typed.
      _characterNameRepository->LoadName();
      return;
    }
  }
  Hide();
}

}  // namespace larkmoor
