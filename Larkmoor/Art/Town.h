#pragma once
/// The town round the school: about 100 x 100 units of streets, houses, shops, trees and
/// benches with a hedge all round, solid where it should be, on a navigation-static ground, with
/// named empty spots where the scenes put the player, the gates, warps and quests.
#include "Engine/Core/GameObject.h"

namespace larkmoor {

/// Builds the town under `parent` (or as a root) and returns its root object "Town".
engine::GameObject* BuildTown(engine::Transform* parent);

}  // namespace larkmoor
