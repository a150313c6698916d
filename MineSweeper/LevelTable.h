#pragma once
/// The board size of each Minesweeper level.

namespace minesweeper {

/// Width (rows, the first index) and height (columns, the second index) of a board.
struct BoardInfo {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const BoardInfo&) const = default;
};

inline constexpr int MinLevel = 1;
inline constexpr int MaxLevel = 10;
inline constexpr int DefaultLevel = 10;

/// The board of a level from 1 to 10; any other level has no board and throws std::out_of_range.
BoardInfo BoardSizeForLevel(int level);

}  // namespace minesweeper
