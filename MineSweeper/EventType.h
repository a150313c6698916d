#pragma once
/// The events of the Minesweeper event hub.

namespace minesweeper {

/// What happened: the game screen paused or resumed, the game ended, or the mines went off.
enum class EVENT_TYPE {
  PAUSE = 0,
  RESUME = 1,
  GAMEOVER = 2,  // the parameter is a bool: true for a win, false for a loss
  EXPLODE = 3,
};

}  // namespace minesweeper
