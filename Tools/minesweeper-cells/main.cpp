// Writes the Minesweeper cell pictures as PNG files, plus a preview sheet of them on the game's
// background: minesweeper-cells <folder> [size]
#include "MineSweeper/CellPictures.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using minesweeper::CellPicture;
using minesweeper::PixelImage;

// Expects tightly packed RGBA: 4 channels of one byte, with width * 4 bytes from one row to the
// next. stbi_write_png returns 0 on failure, which is reported on stderr; written paths go to
// stdout.
bool WritePng(const std::filesystem::path& file, const PixelImage& image) {
  if (stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    std::cerr << "could not write " << file.string() << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

// Copies the pixels as they are, alpha included, without blending or clipping, so the picture must
// lie wholly inside the sheet.
void DrawAt(PixelImage& sheet, const PixelImage& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* src = picture.At(0, y);
    const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
    // Byte offset of the row's first pixel: in a sheet 10 wide, left 2 and top 1 give (1 * 10 + 2)
    // * 4 = 48 for the first row.
    const auto offset =
        (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.width) + static_cast<std::size_t>(left)) *
        4;
    std::copy(src, src + rowBytes, sheet.rgba.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

// The pictures as they appear in play, with the overlays on the cells they cover.
PixelImage Sheet(int size) {
  // Each entry lists its layers from the bottom up. The last two show the overlays alone on the
  // background.
  const std::vector<std::vector<CellPicture>> cells = {
      {CellPicture::Covered},
      {CellPicture::Number0},
      {CellPicture::Number1},
      {CellPicture::Number2},
      {CellPicture::Number3},
      {CellPicture::Number4},
      {CellPicture::Number5},
      {CellPicture::Number6},
      {CellPicture::Number7},
      {CellPicture::Number8},
      {CellPicture::Mine},
      {CellPicture::Covered, CellPicture::Flag},
      {CellPicture::Mine, CellPicture::Burst},
      {CellPicture::Flag},
      {CellPicture::Burst},
  };
  const int columns = 5;
  // Rounds up so that a partly filled last row still gets space: 15 entries in 5 columns give 19 /
  // 5 = 3 rows.
  const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
  const int gap = size / 10;
  // One gap surrounds every cell, hence the extra one at the end: size 128 has gap 12, so the
  // sheet is 5 * 140 + 12 = 712 wide and 3 * 140 + 12 = 432 high.
  PixelImage sheet{columns * (size + gap) + gap, rows * (size + gap) + gap, {}};
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4);
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
    sheet.rgba[i] = 0xDD, sheet.rgba[i + 1] = 0xF1, sheet.rgba[i + 2] = 0xFB, sheet.rgba[i + 3] = 0xFF;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int left = gap + static_cast<int>(i % columns) * (size + gap);
    const int top = gap + static_cast<int>(i / columns) * (size + gap);
    // The cell starts as opaque background in the sheet's colour because DrawAt does not blend;
    // the layering has to be finished here.
    PixelImage cell{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (std::size_t p = 0; p < cell.rgba.size(); p += 4) {
      cell.rgba[p] = 0xDD, cell.rgba[p + 1] = 0xF1, cell.rgba[p + 2] = 0xFB, cell.rgba[p + 3] = 0xFF;
    }
    // Each result is the base for the next layer, so a flag ends up over the covered cell and not
    // under it.
    for (CellPicture layer : cells[i])
      cell = minesweeper::LayerPictures(cell, minesweeper::DrawCellPicture(layer, size));
    DrawAt(sheet, cell, left, top);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: minesweeper-cells <folder> [size]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // A size that is not a number, a folder that cannot be created and other standard exceptions end
  // in one message and exit code 1; wrong usage gives 2.
  try {
    const int size = argc == 3 ? std::stoi(argv[2]) : 128;
    std::filesystem::create_directories(folder);
    for (int i = 0; i < minesweeper::CellPictureCount; ++i) {
      // The cast relies on the CellPicture values running from 0 to CellPictureCount - 1 without
      // holes.
      const auto picture = static_cast<CellPicture>(i);
      const std::string name(minesweeper::CellPictureName(picture));
      if (!WritePng(folder / (name + ".png"), minesweeper::DrawCellPicture(picture, size))) return 1;
    }
    if (!WritePng(folder / "cell_sheet.png", Sheet(size))) return 1;
  } catch (const std::exception& e) {
    std::cerr << "minesweeper-cells: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
