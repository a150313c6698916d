#pragma once
/// The suspended match between the match model and the save file: it turns the model and the
/// settings into the "SuspendSaveData" record and back.
#include "Gomoku/ISuspendRepository.h"

namespace gomoku {

class GomokuSaveDataManager;
class IGameSettings;
class Match;

class GomokuRepository : public ISuspendRepository {
 public:
  GomokuRepository(GomokuSaveDataManager& saveDataManager, IGameSettings& settings)
      : _saveDataManager(saveDataManager), _settings(settings) {}

  bool ExistsContinueData() override;
  SuspendedMatch Load() override;
  /// Stores `match` with the settings it is played with; false when the file could not be
  /// written (the player has been told).
  bool Save(const Match& match);

 private:
  GomokuSaveDataManager& _saveDataManager;
  IGameSettings& _settings;
};

}  // namespace gomoku
