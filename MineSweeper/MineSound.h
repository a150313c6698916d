#pragma once
/// The sound effects the board asks for.

namespace minesweeper {

/// One effect of the Minesweeper sound player.
enum class MineSound {
  Click = 0,
  Bingo = 1,  // a cell opened
  GameClear = 2,
  GameOver = 3,
};

}  // namespace minesweeper
