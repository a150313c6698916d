#pragma once
/// The Gomoku board's wood, drawn in code: pale golden kaya with a fine, slightly wavering
/// straight grain. Loaded as the texture "Textures/Gomoku/BoardWood" (RegisterBoardPictures).
#include <string_view>

#include "Engine/Render/Texture.h"

namespace engine {
class ResourceRegistry;
}

namespace gomoku {

inline constexpr std::string_view BoardWoodTexturePath = "Textures/Gomoku/BoardWood";

/// The wood, `size` x `size` pixels (the same picture every time).
engine::TexturePtr DrawBoardWood(int size = 512);

/// Lets Resources load the board's pictures by path.
void RegisterBoardPictures(engine::ResourceRegistry& registry);

}  // namespace gomoku
