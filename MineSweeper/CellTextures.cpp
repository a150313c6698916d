#include "MineSweeper/CellTextures.h"

#include <string>

#include "MineSweeper/CellPictures.h"

namespace minesweeper {

namespace {

engine::TexturePtr MakeTexture(PixelImage image, std::string name) {
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, std::move(image.rgba));
  texture->SetName(std::move(name));
  return texture;
}

}  // namespace

std::shared_ptr<const CellTextures> CellTextures::Create(int size) {
  auto set = std::make_shared<CellTextures>();
  const PixelImage flag = DrawCellPicture(CellPicture::Flag, size);
  const PixelImage burst = DrawCellPicture(CellPicture::Burst, size);
  for (int i = 0; i < CellPictureCount; ++i) {
    const auto picture = static_cast<CellPicture>(i);
    const PixelImage plain = DrawCellPicture(picture, size);
    const std::string name(CellPictureName(picture));
    set->_plain[static_cast<std::size_t>(i)] = MakeTexture(plain, name);
    set->_flagged[static_cast<std::size_t>(i)] = MakeTexture(LayerPictures(plain, flag), name + "+flag");
    set->_burst[static_cast<std::size_t>(i)] = MakeTexture(LayerPictures(plain, burst), name + "+burst");
  }
  return set;
}

const engine::TexturePtr& CellTextures::For(CellPicture picture, bool flagShown, bool burstShown) const {
  const auto index = static_cast<std::size_t>(picture);
  if (burstShown) return _burst.at(index);
  if (flagShown) return _flagged.at(index);
  return _plain.at(index);
}

}  // namespace minesweeper
