#pragma once
/// The level chosen on the level screen, carried into the game scene.
#include "MineSweeper/LevelTable.h"
#include "Shared/PersistentSingleton.h"

namespace minesweeper {

/// Holds the Minesweeper level for the whole process.
class MineSweeperGameSettings final : public shared::PersistentSingleton<MineSweeperGameSettings> {
 public:
  int Level() const { return _level; }
  /// Levels run from 1 to 10; any other throws std::out_of_range, since it has no board.
  void SetLevel(int level);

 private:
  int _level = DefaultLevel;
};

}  // namespace minesweeper
