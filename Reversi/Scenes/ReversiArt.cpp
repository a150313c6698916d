#include "Reversi/Scenes/ReversiArt.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/Model.h"

namespace reversi::scenes {

engine::GameObject* ModelCopy(const char* path, engine::Transform* parent, const std::string& name) {
  engine::ModelPtr model = engine::LoadModel(path);
  // A missing model is logged by the loader; the magenta stand-in keeps the scene playable.
  if (!model) model = engine::Model::Placeholder({0.9f, 0.1f, 0.9f}, {0, 0.05f, 0});
  return model->Instantiate(parent, name);
}

}  // namespace reversi::scenes
