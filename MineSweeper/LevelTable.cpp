/*
 * Looks up a level's board size in a fixed table and rejects levels outside it.
 */
#include "MineSweeper/LevelTable.h"

#include <array>
#include <stdexcept>
#include <string>

namespace minesweeper {

namespace {

constexpr std::array<BoardInfo, MaxLevel> Sizes{{
    {3, 3},
    {4, 4},
    {5, 5},
    {5, 6},
    {6, 6},
    {6, 7},
    {7, 7},
    {7, 8},
    {7, 9},
    {7, 10},
}};

}  // namespace

BoardInfo BoardSizeForLevel(int level) {
  if (level < MinLevel || level > MaxLevel) {
    throw std::out_of_range("Minesweeper level " + std::to_string(level) + " has no board size");
  }
  // Levels start at 1 and the array at 0: level 4 reads index 3, {5, 6}.
  return Sizes[static_cast<std::size_t>(level - MinLevel)];
}

}  // namespace minesweeper
