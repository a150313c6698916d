#pragma once
/// The Gomoku board: its size, its points and the grid of stones, indexed [x][y].
#include <array>

#include "Gomoku/GomokuNote.h"

namespace gomoku {

/// Points per side of the board.
inline constexpr int StageSize = 15;
/// The centre point's coordinate on both axes.
inline constexpr int StageCenter = StageSize / 2;

/// Every point of the board, indexed [x][y]; x grows to the right, y upwards.
using NoteGrid = std::array<std::array<GomokuNote, StageSize>, StageSize>;

/// One point of the board, addressed (x, y).
struct StagePoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const StagePoint&, const StagePoint&) = default;
};

constexpr bool IsOnStage(long long x, long long y) {
  return x >= 0 && x < StageSize && y >= 0 && y < StageSize;
}

/// A board without stones.
constexpr NoteGrid EmptyStage() {
  NoteGrid grid{};
  for (auto& column : grid) column.fill(GomokuNote::None);
  return grid;
}

constexpr int ClampToStage(int v) { return v < 0 ? 0 : (v > StageSize - 1 ? StageSize - 1 : v); }

}  // namespace gomoku
