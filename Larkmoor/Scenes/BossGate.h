#pragma once
/// The boss gate of the town: the portal arch glowing dusk purple that the town's layout places
/// ("BossGateArch"), the spot in front of it that asks whether to enter the other world, and that
/// yes/no window.
#include "Engine/Core/GameObject.h"

namespace larkmoor {

class GameScenePresenter;

namespace scenes {

/// Makes the arch "BossGateArch" of `town` the gate (its front looks along its local -Z), with its
/// window on `canvas`; yes leaves through `gameScenePresenter`. The spot is named "BossGate".
/// Returns the arch, or nullptr (logged) when the town has none.
engine::GameObject* BossGate(engine::Transform& town, engine::Transform& canvas,
                             GameScenePresenter& gameScenePresenter);

}  // namespace scenes
}  // namespace larkmoor
