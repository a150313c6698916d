/*
 * Connects the view's buttons to their actions in Awake, so the view must be assigned by then; the
 * action and the log are looked up at each press and may come later.
 */
#include "Larkmoor/InGame/Character/CharacterActionPresenter.h"

#include "Engine/Platform/Clock.h"
#include "Engine/UI/Button.h"
#include "Larkmoor/InGame/Character/CharacterAction.h"
#include "Packages/Reactive/Observable.h"

namespace larkmoor {

void CharacterActionPresenter::Awake() {
  if (!_view) return;
  if (_view->AttackButton) {
    // The handler captures `this`, so AddTo ties the subscription to this component's lifetime.
    reactive::FromEvent(_view->AttackButton->OnClick())
        .Subscribe([this] {
          if (_characterAction) _characterAction->Attack();
        })
        .AddTo(*this);
  }
  if (_view->DebugButton) {
    reactive::FromEvent(_view->DebugButton->OnClick())
        .Subscribe([this] {
          if (_gameLog) _gameLog->AddLog(engine::FormatDateTime(engine::Clock::Now()));
        })
        .AddTo(*this);
  }
}

}  // namespace larkmoor
