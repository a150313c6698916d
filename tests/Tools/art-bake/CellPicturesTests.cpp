/*
 * Draws minesweeper cell pictures into memory and checks the pixel buffers: their size,
 * transparency, colours, distinct numerals and names, and the exceptions for bad arguments.
 * Pictures are chosen by casting a running index to the enumeration, so the loops cover 0 up to
 * CellPictureCount - 1. Tests share no images, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "Tools/art-bake/Bake/CellPictures.h"

namespace minesweeper {
namespace {

using artbake::DrawCellPicture;

// There is no range check, which lets the last test build values outside the enumeration.
CellPicture PictureAt(int index) {
  return static_cast<CellPicture>(index);
}

TEST(CellPictures, EveryPictureIsASquareRgbaBufferOfTheAskedSize) {
  for (int size : {8, 64, 128}) {
    for (int i = 0; i < CellPictureCount; ++i) {
      const PixelImage image = DrawCellPicture(PictureAt(i), size);
      EXPECT_EQ(image.width, size);
      EXPECT_EQ(image.height, size);
      EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(size * size * 4)) << CellPictureName(PictureAt(i));
    }
  }
}

TEST(CellPictures, CellsAreOpaqueInsideAndOverlaysAreClearAtTheCorners) {
  for (int i = 0; i < CellPictureCount; ++i) {
    const CellPicture picture = PictureAt(i);
    const PixelImage image = DrawCellPicture(picture, 64);
    const bool overlay = picture == CellPicture::Flag || picture == CellPicture::Burst;
    EXPECT_EQ(image.At(0, 0)[3], 0) << CellPictureName(picture);  // rounded corners
    if (!overlay) {
      // The centre and a point near the left edge, halfway down, must both be fully opaque.
      EXPECT_EQ(image.At(32, 32)[3], 255) << CellPictureName(picture);
      EXPECT_EQ(image.At(10, 32)[3], 255) << CellPictureName(picture);
    }
  }
  // Covered cells are sky blue, opened ones cream.
  const PixelImage coveredImage = DrawCellPicture(CellPicture::Covered, 64);
  const PixelImage openedImage = DrawCellPicture(CellPicture::Number0, 64);
  const std::uint8_t* covered = coveredImage.At(32, 32);
  const std::uint8_t* opened = openedImage.At(32, 32);
  EXPECT_GT(covered[2], covered[0] + 60);
  EXPECT_GT(opened[0], opened[2] + 15);
}

TEST(CellPictures, EveryNumeralHasInkOfItsOwn) {
  const PixelImage blank = DrawCellPicture(CellPicture::Number0, 64);
  std::set<std::vector<std::uint8_t>> seen;
  for (int n = 1; n <= 8; ++n) {
    const PixelImage image = DrawCellPicture(NumberPicture(n), 64);
    int inked = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      // The bytes widen to int before subtracting, so a negative difference survives until
      // std::abs. The sum over red, green and blue runs from 0 to 765, and alpha is left out.
      const int difference = std::abs(image.rgba[i] - blank.rgba[i]) + std::abs(image.rgba[i + 1] - blank.rgba[i + 1]) +
                             std::abs(image.rgba[i + 2] - blank.rgba[i + 2]);
      inked += difference > 90 ? 1 : 0;
    }
    // A legible numeral covers a few percent of the cell at least.
    EXPECT_GT(inked, 64 * 64 / 40) << "numeral " << n;
    // The insertion fails when an earlier numeral gave exactly the same pixels.
    EXPECT_TRUE(seen.insert(image.rgba).second) << "numeral " << n;
  }
}

TEST(CellPictures, NamesAreUniqueAndUnknownPicturesAreErrors) {
  std::set<std::string> names;
  for (int i = 0; i < CellPictureCount; ++i) names.emplace(CellPictureName(PictureAt(i)));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(CellPictureCount));
  EXPECT_EQ(CellPictureName(NumberPicture(3)), "cell_3");
  EXPECT_THROW(CellPictureName(PictureAt(CellPictureCount)), std::out_of_range);
  EXPECT_THROW(DrawCellPicture(PictureAt(-1), 32), std::out_of_range);
  // Sizes have a lower limit: 4 is refused, while 8 is drawn in the first test.
  EXPECT_THROW(DrawCellPicture(CellPicture::Covered, 4), std::invalid_argument);
}

}  // namespace
}  // namespace minesweeper
