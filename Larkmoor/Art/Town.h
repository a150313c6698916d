#pragma once
/// The town round the school: about 100 x 100 units of streets, houses, shops, trees and
/// benches with a hedge all round, solid where it should be, on a navigation-static ground, with
/// named empty spots where the scenes put the player, the gates, warps and quests. What stands
/// where is the layout file "Assets/Scenes/Town.json"; the models are baked files under
/// "Assets/Models/Town".
#include <string>

#include "Engine/Core/GameObject.h"

namespace larkmoor {

/// The town's layout, as a resource path.
inline constexpr const char* TownLayoutPath = "Scenes/Town";

/// Builds the town of the layout at `layoutPath` under `parent` (or as a root) and returns its
/// root object "Town", whose colliders the navigation mesh is built from.
engine::GameObject* BuildTown(engine::Transform* parent, const std::string& layoutPath = TownLayoutPath);

}  // namespace larkmoor
