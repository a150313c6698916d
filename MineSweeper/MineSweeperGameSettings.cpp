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

void MineSweeperGameSettings::LoadOptions() {
  if (_optionsLoaded) return;
  _options = MinePreferences::LoadOptions();
  _optionsLoaded = true;
}

bool MineSweeperGameSettings::SetOptions(const PlayOptions& options) {
  _options = options;
  _optionsLoaded = true;
  return MinePreferences::SaveOptions(options);
}

}  // namespace minesweeper
