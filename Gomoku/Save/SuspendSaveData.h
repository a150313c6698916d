#pragma once
/// The suspended match as the save file holds it under "SuspendSaveData": a JSON record whose
/// fields are named as below, the board as 15 lists (one per column x) of 15 point values
/// (0 empty, 1 black, 2 white) and the history as a list of {"x", "y", "z"} (z 0 black, 1 white),
/// the most recent stone first.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Gomoku/GameMod.h"
#include "Gomoku/Stage.h"
#include "Gomoku/UndoData.h"

namespace gomoku {

struct SuspendSaveData {
  bool isValid = false;
  bool _isFirstPlay = false;
  std::int32_t _level = 0;
  bool _playerIsBlack = false;
  bool _isBlackTurn = false;
  GameMod _gameMod = GameMod::None;
  NoteGrid _stageNotes = EmptyStage();
  /// The move history, most recent stone first.
  std::vector<UndoData> undoStack;

  friend bool operator==(const SuspendSaveData&, const SuspendSaveData&) = default;
};

nlohmann::json ToJson(const SuspendSaveData& data);

/// Reads a stored record as far as it can be read; `problems` gets one line per thing left out
/// or taken as its default. A record written by an older or damaged save still gives a match
/// that plays: a missing or unreadable board or history is rebuilt from the other, points off
/// the board, stones of no colour and a second stone on one point are left out, and a missing
/// side to move or first-move flag is worked out from the stones. Only a record that says it
/// is valid continues; one that is not a record at all reads as a fresh one.
SuspendSaveData ReadSuspendSaveData(const nlohmann::json& json, std::vector<std::string>& problems);

}  // namespace gomoku
