/*
 * Fills the title's status panel once, in Awake, from a CharacterStatus that the repository loads.
 * Construct must come first, or the three values keep the texts set in the scene. Show and Hide
 * only toggle the object, so opening the panel again does not reload the status.
 */
#include "Larkmoor/Title/StatusPresenter.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/CharacterStatus.h"
#include "Larkmoor/Common/PlayerData/CharacterStatusRepository.h"
#include "Larkmoor/Common/Ui/Captions.h"

namespace larkmoor {

void StatusView::Awake() {
  ui::TranslateCaptions(_localize.Get(), {_captionText, _levelLabel, _expLabel, _healthLabel});
}

void StatusPresenter::Construct(CharacterStatus& characterStatus,
                                CharacterStatusRepository& characterStatusRepository) {
  _characterStatus = &characterStatus;
  _characterStatusRepository = &characterStatusRepository;
}

void StatusPresenter::Awake() {
  if (!_view) return;
  if (_characterStatus && _characterStatusRepository) {
    // Loaded first, because the texts below read the object this fills.
    _characterStatusRepository->Load(*_characterStatus);
    if (_view->expText) _view->expText->SetText(std::to_string(_characterStatus->Exp()));
    if (_view->levelText) _view->levelText->SetText(std::to_string(_characterStatus->Level()));
    if (_view->healthText) _view->healthText->SetText(ToString(_characterStatus->CharacterHealthProperty()));
  }
  // Outside the block above, so the panel can be closed even when Construct was not called.
  if (_view->closeButton) _view->closeButton->OnClick().Add([this] { Hide(); });
}

void StatusPresenter::Show() {
  GetGameObject().SetActive(true);
}

void StatusPresenter::Hide() {
  GetGameObject().SetActive(false);
}

}  // namespace larkmoor
