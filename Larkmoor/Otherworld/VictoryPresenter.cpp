#include "Larkmoor/Otherworld/VictoryPresenter.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Otherworld/DefeatQuest.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void VictoryPresenter::Awake() {
  if (!_view || !_view->TownButton) return;
  reactive::FromEvent(_view->TownButton->OnClick())
      .Subscribe([this] {
        if (_gameScenePresenter) _gameScenePresenter->TransitScene(TownPath).Forget(_gameScenePresenter.Get());
      })
      .AddTo(*this);
}

void VictoryPresenter::OnEnemyDefeated() {
  if (!_defeatQuest) return;
  const auto cleared = _defeatQuest->OnEnemyDefeated();
  if (cleared.empty() || !_view || !_view->RewardText) return;
  std::string text;
  for (const auto& quest : cleared) {
    const std::string name = _localize ? _localize->GetText(quest.name) : quest.name;
    text += (text.empty() ? "" : "\n") + ("Mission cleared: " + name) + "\n+" + std::to_string(quest.money) + " coins";
  }
  _view->RewardText->SetText(text);
}

}  // namespace larkmoor
