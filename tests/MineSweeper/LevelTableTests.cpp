/*
 * Pins the table that turns a level from 1 to 10 into a board size, rows first, and the error for
 * other levels.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MineSweeper/LevelTable.h"

namespace minesweeper {
namespace {

TEST(LevelTable, EveryLevelHasItsBoardSize) {
  struct Case {
    int level;
    BoardInfo size;
  };
  const Case cases[] = {
      {1, {3, 3}}, {2, {4, 4}}, {3, {5, 5}}, {4, {5, 6}}, {5, {6, 6}},
      {6, {6, 7}}, {7, {7, 7}}, {8, {7, 8}}, {9, {7, 9}}, {10, {7, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardSizeForLevel(c.level), c.size) << "level " << c.level;
  }
}

TEST(LevelTable, LevelsOutsideOneToTenHaveNoBoard) {
  // 0 and 11 lie just outside the two ends, where an off-by-one check would let them through.
  for (int level : {-1, 0, 11, 100}) {
    EXPECT_THROW(BoardSizeForLevel(level), std::out_of_range) << "level " << level;
  }
}

}  // namespace
}  // namespace minesweeper
