#include "MineSweeper/MineSweeperGameSettings.h"

#include <stdexcept>
#include <string>

namespace minesweeper {

void MineSweeperGameSettings::SetLevel(int level) {
  // Refusing here keeps a bad level from surfacing later as a board that cannot be built.
  if (level < MinLevel || level > MaxLevel) {
    throw std::out_of_range("Minesweeper level " + std::to_string(level) + " is not between 1 and 10");
  }
  _level = level;
}

}  // namespace minesweeper
