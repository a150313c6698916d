#pragma once
/// The baked pictures the Minesweeper screens show (cell pictures as icons, the level buttons'
/// boards), read once per running game; a missing one is logged and gives nullptr.
#include <string>

#include "Engine/Render/Texture.h"

namespace minesweeper {

/// "Textures/..." without the extension.
engine::TexturePtr LoadScreenPicture(const std::string& path);

}  // namespace minesweeper
