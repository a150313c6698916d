/*
 * Loads the "Scenes/Arena" layout with the given parent and returns the result.
 */
#include "Larkmoor/Art/Arena.h"

#include "Engine/Layout/SceneLayout.h"

namespace larkmoor {

engine::GameObject* BuildArena(engine::Transform* parent) {
  return engine::LoadSceneLayout("Scenes/Arena", "Arena", parent);
}

}  // namespace larkmoor
