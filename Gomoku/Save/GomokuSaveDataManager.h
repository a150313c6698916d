#pragma once
/// Gomoku's records in the game's one save file: the suspended match under "SuspendSaveData".
/// A record is read as far as it can be (SuspendSaveData.h). A write that fails is logged, told to
/// the player once (until a write succeeds again) and reported as false; the game goes on.
#include <string_view>

#include "Gomoku/Save/SuspendSaveData.h"
#include "Shared/PersistentSingleton.h"

namespace savestore {
class SaveFileError;
class SaveStore;
}  // namespace savestore

namespace gomoku {

class GomokuSaveDataManager : public shared::PersistentSingleton<GomokuSaveDataManager> {
 public:
  static constexpr std::string_view SuspendSaveDataKey = "SuspendSaveData";

  /// A suspended match is stored and says it is valid.
  bool ExistsContinueData();
  /// The stored record, or a fresh one when there is none (or the file cannot be read); true.
  bool LoadContinueData(SuspendSaveData& saveData);
  /// Writes the record; false when the file could not be written (it keeps what it had).
  bool SaveContinueData(const SuspendSaveData& saveData);
  /// Marks the stored record as no longer valid (writes a fresh record); false when there is none
  /// or the write failed.
  bool DeleteContinueData();

 private:
  static savestore::SaveStore& Store();
  void ReportWriteFailure(const savestore::SaveFileError& error);
  bool _writeFailing = false;
};

}  // namespace gomoku
