/*
 * Instantiates the baked dragon or, if loading fails, a box 2.6 high, raised by half that.
 */
#include "Larkmoor/Art/DragonModel.h"

#include "Engine/Render/GltfModel.h"

namespace larkmoor {

engine::GameObject* BuildDragonModel(engine::Transform* parent) {
  auto model = engine::LoadModel(DragonModelPath);
  if (!model) model = engine::Model::Placeholder({2.2f, 2.6f, 4.0f}, {0, 1.3f, 0});
  return model->Instantiate(parent, "DragonModel");
}

}  // namespace larkmoor
