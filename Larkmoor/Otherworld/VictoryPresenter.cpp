/*
 * Clears the defeat quests, builds the reward text and wires the button back to the town.
 * OnEnemyDefeated may run while the panel is still inactive; it then parks the text in
 * _pendingReward, and Awake writes it out when the panel first shows.
 */
#include "Larkmoor/Otherworld/VictoryPresenter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/Ui/Captions.h"
#include "Larkmoor/InGame/Scene/GameScenePresenter.h"
#include "Larkmoor/Otherworld/DefeatQuest.h"
#include "Packages/Reactive/Observable.h"
#include "Shared/Localize.h"

namespace larkmoor {

void VictoryView::Construct(shared::Localize* localize) {
  _localize = localize;
}

void VictoryView::Awake() {
  ui::TranslateCaptions(_localize.Get(), {_titleText, RewardText, _townButtonText});
}

void VictoryPresenter::Awake() {
  if (!_pendingReward.empty() && _view && _view->RewardText) _view->RewardText->SetText(std::move(_pendingReward));
  if (!_view || !_view->TownButton) return;
  // AddTo ties the subscription to this component, which the lambda captures.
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
  // Without a Localize the key itself is shown.
  auto lookup = [this](const std::string& key) { return _localize ? _localize->GetText(key) : key; };
  std::string text;
  for (const auto& quest : cleared) {
    std::string line = lookup("MissionClearedText");
    // Only the first "{0}" is filled, and a line without one stays as it is. If the text were "{0}
    // cleared", quests A and B would give "A cleared", "+" and A's reward, "B cleared", "+" and
    // B's reward, on four lines.
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, lookup(quest.name));
    text += (text.empty() ? "" : "\n") + line + "\n+" + lookup(quest.rewardName);
  }
  // Before the panel first shows, its view has still to translate its own captions.
  if (GetGameObject().ActiveInHierarchy()) {
    _view->RewardText->SetText(text);
  } else {
    _pendingReward = std::move(text);
  }
}

}  // namespace larkmoor
