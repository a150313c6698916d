#pragma once
/// The level chosen on the level screen, carried into the game scene, and the play options
/// switched on the top screen.
#include "MineSweeper/LevelTable.h"
#include "MineSweeper/MinePreferences.h"
#include "Shared/PersistentSingleton.h"

namespace minesweeper {

/// Holds the Minesweeper level and options for the whole process.
class MineSweeperGameSettings final : public shared::PersistentSingleton<MineSweeperGameSettings> {
 public:
  int Level() const { return _level; }
  /// Levels run from 1 to 10; any other throws std::out_of_range, since it has no board.
  void SetLevel(int level);

  /// The options as held now: all off until LoadOptions or SetOptions.
  const PlayOptions& Options() const { return _options; }
  /// Reads the stored options, once per process (the screens call it when they start).
  void LoadOptions();
  /// Holds and stores the options; false when storing failed (they hold for this run).
  bool SetOptions(const PlayOptions& options);

 private:
  int _level = DefaultLevel;
  PlayOptions _options;
  bool _optionsLoaded = false;
};

}  // namespace minesweeper
