#pragma once
// Small builders for test positions.
#include <initializer_list>

#include "Gomoku/Stage.h"

namespace gomoku::testing {

inline NoteGrid Stones(std::initializer_list<StagePoint> black,
                       std::initializer_list<StagePoint> white = {}) {
  NoteGrid grid = EmptyStage();
  for (const StagePoint p : black) grid[p.x][p.y] = GomokuNote::Black;
  for (const StagePoint p : white) grid[p.x][p.y] = GomokuNote::White;
  return grid;
}

// A full board with no five anywhere: colours change every second column and every row, so no
// line holds more than two of a colour in a row.
inline NoteGrid FullBoardWithoutFive() {
  NoteGrid grid{};
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      grid[x][y] = ((x / 2 + y) % 2 == 0) ? GomokuNote::Black : GomokuNote::White;
    }
  }
  return grid;
}

}  // namespace gomoku::testing
