#include "Reversi/Scenes/ReversiArt.h"

#include "Engine/Core/GameObject.h"

namespace reversi::scenes {

engine::GameObject* ModelCopy(const char* /*path*/, engine::Transform* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent);
}

}  // namespace reversi::scenes
