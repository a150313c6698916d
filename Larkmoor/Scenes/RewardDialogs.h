#pragma once
/// The town's reward dialogs, each hidden until something opens it, on a canvas above the town's
/// controls: the treasure box's, the daily bonus's, and the extra-points panel.
#include "Engine/Core/GameObject.h"

namespace shared {
class Localize;
}

namespace larkmoor {

class AdditionalPointPresenter;
class TreasureBoxDialogPresenter;
class WelcomeBackPresenter;

namespace scenes {

/// The canvas the reward dialogs go on (above the town's own controls, below the shared dialog).
engine::Transform& RewardCanvas();
TreasureBoxDialogPresenter* TreasureBoxDialog(engine::Transform& canvas, shared::Localize* localize);
WelcomeBackPresenter* WelcomeBackDialog(engine::Transform& canvas, shared::Localize* localize);
AdditionalPointPresenter* AdditionalPointPanel(engine::Transform& canvas, shared::Localize* localize);
/// The treasure box (spawned on the town's timer) with its dialog, the daily bonus and the
/// time-away recorder.
void TownRewards(shared::Localize* localize);

}  // namespace scenes
}  // namespace larkmoor
