#pragma once
/// The boss gate of the town: a portal arch glowing dusk purple, the spot in front of it that
/// asks whether to enter the other world, and that yes/no window.
#include "Engine/Core/GameObject.h"

namespace larkmoor {

class GameScenePresenter;

namespace scenes {

/// The gate at `at` facing `yaw` (its front looks along its local -Z), with its window on
/// `canvas`; yes leaves through `gameScenePresenter`. The spot is named "BossGate".
engine::GameObject* BossGate(const engine::Vector3& at, float yaw, engine::Transform& canvas,
                             GameScenePresenter& gameScenePresenter);

}  // namespace scenes
}  // namespace larkmoor
