#pragma once
#include <vector>

#include "Gomoku/GameMod.h"
#include "Gomoku/Stage.h"
#include "Gomoku/UndoData.h"

namespace gomoku {

/// A match put aside from the menu, as the match model gets it back to continue it.
struct SuspendedMatch {
  int level = 0;
  bool playerIsBlack = false;
  GameMod gameMod = GameMod::None;
  bool blackTurn = false;
  bool firstPlay = false;
  NoteGrid stageNotes = EmptyStage();
  /// The move history, most recent stone first.
  std::vector<UndoData> undoStack;

  friend bool operator==(const SuspendedMatch&, const SuspendedMatch&) = default;
};

}  // namespace gomoku
