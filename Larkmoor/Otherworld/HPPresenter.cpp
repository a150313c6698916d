#include "Larkmoor/Otherworld/HPPresenter.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"

namespace larkmoor {

void HPPresenter::Awake() {
  _view = GetComponent<HPView>();
}

void HPPresenter::Update() {
  if (!_view || !_view->HpText || !_characterDamageSystem) return;
  const int hp = _characterDamageSystem->GetHp();
  // Written only when it changes: no text is built on quiet frames.
  if (_shown && hp == _shownHp) return;
  _view->HpText->SetText(std::to_string(hp));
  _shownHp = hp;
  _shown = true;
}

}  // namespace larkmoor
