/*
 * Builds a texture for each cell picture in three forms: plain, under the flag and under the
 * burst. Create loads the pictures from files, layers them in memory and stores the results by
 * enum value, so For is only an array lookup.
 */
#include "MineSweeper/CellTextures.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "MineSweeper/CellPictures.h"

namespace minesweeper {

namespace {

constexpr const char* Folder = "Textures/MineSweeper/Cells/";

engine::TexturePtr MakeTexture(PixelImage image, std::string name) {
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, std::move(image.rgba));
  texture->SetName(std::move(name));
  return texture;
}

/// The baked picture of `picture`, `size` pixels a side (the covered cell's size when 0); a
/// magenta square, logged, when the file is missing, broken or of another size.
PixelImage LoadPicture(CellPicture picture, int size) {
  const std::string path = Folder + std::string(CellPictureName(picture));
  // This text holds for a file that is not found; LoadPng gets its address to report a failure,
  // and the size check below replaces it.
  std::string problem = "is in none of the asset folders";
  if (auto file = engine::Resources::Registry().FindFile(path, {".png"})) {
    if (auto texture = engine::Texture::LoadPng(file->string(), &problem)) {
      if (texture->Width() == texture->Height() && (size == 0 || texture->Width() == size)) {
        return {texture->Width(), texture->Height(), texture->Pixels()};
      }
      problem = "is not a square of the other cells' size";
    }
  }
  engine::Debug::LogError("Minesweeper cell picture " + path + ".png " + problem + "; a magenta square stands in");
  const int side = size > 0 ? size : 128;
  PixelImage stand{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side) * 4)};
  for (std::size_t i = 0; i < stand.rgba.size(); i += 4) {
    stand.rgba[i] = 255, stand.rgba[i + 1] = 0, stand.rgba[i + 2] = 255, stand.rgba[i + 3] = 255;
  }
  return stand;
}

}  // namespace

std::shared_ptr<const CellTextures> CellTextures::Create() {
  auto set = std::make_shared<CellTextures>();
  const int size = LoadPicture(CellPicture::Covered, 0).width;
  const PixelImage flag = LoadPicture(CellPicture::Flag, size);
  const PixelImage burst = LoadPicture(CellPicture::Burst, size);
  for (int i = 0; i < CellPictureCount; ++i) {
    const auto picture = static_cast<CellPicture>(i);
    const PixelImage plain = LoadPicture(picture, size);
    const std::string name(CellPictureName(picture));
    // `plain` is const, so MakeTexture receives a copy and the pixels remain for the two layered
    // versions.
    set->_plain[static_cast<std::size_t>(i)] = MakeTexture(plain, name);
    set->_flagged[static_cast<std::size_t>(i)] = MakeTexture(LayerPictures(plain, flag), name + "+flag");
    set->_burst[static_cast<std::size_t>(i)] = MakeTexture(LayerPictures(plain, burst), name + "+burst");
  }
  return set;
}

const engine::TexturePtr& CellTextures::For(CellPicture picture, bool flagShown, bool burstShown) const {
  const auto index = static_cast<std::size_t>(picture);
  // The burst is tested first, so it wins when both markers are requested.
  if (burstShown) return _burst.at(index);
  if (flagShown) return _flagged.at(index);
  return _plain.at(index);
}

}  // namespace minesweeper
