#pragma once
/// The cell pictures as textures for the board's pieces, with the flag and the burst already laid
/// over the cells they cover so that each piece draws one textured quad.
#include <array>
#include <memory>

#include "Engine/Render/Texture.h"
#include "MineSweeper/CellPicture.h"

namespace minesweeper {

/// One board's set of cell textures, shared by its tiles.
class CellTextures {
 public:
  /// The set from the baked pictures (Assets/Textures/MineSweeper/Cells); a missing or broken
  /// picture is logged and a magenta square stands in for it.
  static std::shared_ptr<const CellTextures> Create();

  /// The texture of a picture; a shown flag goes over a covered cell and a shown burst over any.
  const engine::TexturePtr& For(CellPicture picture, bool flagShown, bool burstShown) const;

 private:
  std::array<engine::TexturePtr, 13> _plain;
  std::array<engine::TexturePtr, 13> _flagged;
  std::array<engine::TexturePtr, 13> _burst;
};

}  // namespace minesweeper
