#pragma once
/// The pictures a Minesweeper cell can show.

namespace minesweeper {

/// One picture of the cell set; the numbers are contiguous so Number0 + n is the picture of n.
enum class CellPicture {
  Covered = 0,
  Number0 = 1,
  Number1 = 2,
  Number2 = 3,
  Number3 = 4,
  Number4 = 5,
  Number5 = 6,
  Number6 = 7,
  Number7 = 8,
  Number8 = 9,
  Mine = 10,
  Flag = 11,
  Burst = 12,
};

inline constexpr int CellPictureCount = 13;

/// The opened-cell picture for a count of neighbouring mines (0 to 8).
constexpr CellPicture NumberPicture(int adjacentMines) {
  return static_cast<CellPicture>(static_cast<int>(CellPicture::Number0) + adjacentMines);
}

}  // namespace minesweeper
