/*
 * Copies the suspended match field by field between the save record and the types the game uses.
 * Saving takes the level, colour and mode from the settings and the position from the match.
 */
#include "Gomoku/Save/GomokuRepository.h"

#include "Gomoku/IGameSettings.h"
#include "Gomoku/Match.h"
#include "Gomoku/Save/GomokuSaveDataManager.h"

namespace gomoku {

bool GomokuRepository::ExistsContinueData() {
  return _saveDataManager.ExistsContinueData();
}

SuspendedMatch GomokuRepository::Load() {
  SuspendSaveData data;
  _saveDataManager.LoadContinueData(data);
  SuspendedMatch match;
  match.level = data._level;
  match.playerIsBlack = data._playerIsBlack;
  match.gameMod = data._gameMod;
  match.blackTurn = data._isBlackTurn;
  match.firstPlay = data._isFirstPlay;
  match.stageNotes = data._stageNotes;
  // Handed over in the record's order: moves A, B, C come back as C, B, A.
  match.undoStack = data.undoStack;
  return match;
}

bool GomokuRepository::Save(const Match& match) {
  SuspendSaveData data;
  // ExistsContinueData answers from this flag, so a record saved without it would not be offered.
  data.isValid = true;
  data._level = _settings.Level();
  data._playerIsBlack = _settings.PlayerIsBlack();
  data._gameMod = _settings.GameMod();
  data._isBlackTurn = match.BlackTurn();
  data._isFirstPlay = match.FirstPlay();
  data._stageNotes = match.StageNotes();
  // The record lists the most recent stone first.
  data.undoStack.assign(match.UndoStack().rbegin(), match.UndoStack().rend());
  return _saveDataManager.SaveContinueData(data);
}

}  // namespace gomoku
