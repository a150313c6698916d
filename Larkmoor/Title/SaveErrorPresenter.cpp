/*
 * Asks the save manager once, in Awake, whether opening failed and sets up the screen from the
 * answer. With an error it logs it, fills in the message and disables the start button; without
 * one it only hides the panel.
 */
#include "Larkmoor/Title/SaveErrorPresenter.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void SaveErrorPresenter::Awake() {
  SaveDataManager* save = SaveDataManager::Instance();
  // No manager counts as no error, so the panel stays hidden.
  auto error = save ? save->OpenError() : std::nullopt;
  _showsError = error.has_value();
  if (_panel) _panel->SetActive(_showsError);
  if (!_showsError) return;
  engine::Debug::LogError("The save file cannot be used: " + *error);
  if (_message) {
    _message->SetText("Your progress could not be opened, so nothing has been changed or written.\n\n" + *error +
                      "\n\nClose the game and check the file; it is kept exactly as it is.");
  }
  if (_startButton) _startButton->SetInteractable(false);
}

}  // namespace larkmoor
