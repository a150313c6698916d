/*
 * Overwrites its own lookup key with the translated text, so Awake should run once.
 */
#include "Larkmoor/Title/StartButtonView.h"

#include "Engine/UI/Text.h"
#include "Shared/Localize.h"

namespace larkmoor {

void StartButtonView::Awake() {
  if (!_text || !_localize) return;
  _text->SetText(_localize->GetText(_text->GetText()));
}

}  // namespace larkmoor
