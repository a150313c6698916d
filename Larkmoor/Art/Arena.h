#pragma once
/// The other world's arena: a round stone floor on a floating island under a dusk sky (a dome
/// banded from deep violet overhead to peach at the horizon, a setting sun, far peaks), a rune
/// circle, crystal pillars round the rim and floating rocks, with the solid floor and an
/// invisible rim that keeps the player on the island. Spots "PlayerStart" and "DragonHome". What
/// stands where is the layout "Assets/Scenes/Arena.json"; the models are baked files.
#include "Engine/Core/GameObject.h"

namespace larkmoor {

struct ArenaLayout {
  /// The floor's radius; the rim stops the player a little inside it.
  static constexpr float Radius = 16.0f;
};

/// Builds the arena under `parent` (or as a root) and returns its root "Arena".
engine::GameObject* BuildArena(engine::Transform* parent);

}  // namespace larkmoor
