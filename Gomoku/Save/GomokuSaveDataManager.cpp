/*
 * Reads and writes the suspended match as JSON text in the shared save store. Loading falls back
 * to a fresh record on an unreadable file, a missing key or broken JSON, so callers learn whether
 * there is a match from isValid and not from the return value. Saving merges with the stored
 * record first, and deleting is a save of a fresh record.
 */
#include "Gomoku/Save/GomokuSaveDataManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Packages/JsonInput/JsonInput.h"
#include "Packages/SaveStore/SaveStore.h"
#include "Shared/GameSaveFile.h"
#include "Shared/SaveFailureNotice.h"

namespace gomoku {

savestore::SaveStore& GomokuSaveDataManager::Store() {
  return shared::GameSaveFile::Current().Store();
}

bool GomokuSaveDataManager::ExistsContinueData() {
  SuspendSaveData data;
  LoadContinueData(data);
  return data.isValid;
}

bool GomokuSaveDataManager::LoadContinueData(SuspendSaveData& saveData) {
  // Reset first, so the early returns below hand out a fresh record and not what the caller passed
  // in.
  saveData = SuspendSaveData{};
  std::optional<std::string> text;
  try {
    text = Store().LoadJson(SuspendSaveDataKey);
  } catch (const savestore::SaveFileError& error) {
    engine::Debug::LogError(std::string("The suspended Gomoku match could not be read: ") + error.what());
    return true;
  }
  if (!text) return true;
  std::string parseError;
  const std::optional<nlohmann::json> json = jsoninput::Parse(*text, &parseError);
  if (!json) {
    engine::Debug::LogWarning("Save record \"SuspendSaveData\" is not readable (" + parseError +
                              "); no suspended match");
    return true;
  }
  std::vector<std::string> problems;
  saveData = ReadSuspendSaveData(*json, problems);
  if (!problems.empty()) {
    std::string line = "Save record \"SuspendSaveData\":";
    for (std::size_t i = 0; i < problems.size(); ++i) line += (i == 0 ? " " : "; ") + problems[i];
    engine::Debug::LogWarning(line);
  }
  return true;
}

bool GomokuSaveDataManager::SaveContinueData(const SuspendSaveData& saveData) {
  nlohmann::json value = ToJson(saveData);
  try {
    // Fields another version of the game wrote into the record stay in it.
    if (std::optional<std::string> stored = Store().LoadJson(SuspendSaveDataKey)) {
      // An old record that cannot be parsed has nothing to keep and is simply replaced.
      if (std::optional<nlohmann::json> old = jsoninput::Parse(*stored)) {
        value = jsoninput::KeepUnknownFields(*old, std::move(value));
      }
    }
    Store().SaveJson(SuspendSaveDataKey, value.dump());
  } catch (const savestore::SaveFileError& error) {
    ReportWriteFailure(error);
    return false;
  }
  // The next failure after a successful write is shown to the player again.
  _writeFailing = false;
  return true;
}

bool GomokuSaveDataManager::DeleteContinueData() {
  try {
    // Without this check, deleting would create a record where there was none.
    if (!Store().KeyExists(SuspendSaveDataKey)) return false;
  } catch (const savestore::SaveFileError& error) {
    ReportWriteFailure(error);
    return false;
  }
  return SaveContinueData(SuspendSaveData{});
}

void GomokuSaveDataManager::ReportWriteFailure(const savestore::SaveFileError& error) {
  engine::Debug::LogError(std::string("Progress could not be saved: ") + error.what());
  // The exchange sets the flag and returns its old value, so only the first failure in a row gets
  // past this line to the notice.
  if (std::exchange(_writeFailing, true)) return;
  // What SQLite said, in its parentheses; the file's name means nothing to a player.
  std::string reason = error.Reason();
  if (const auto open = reason.rfind('('); open != std::string::npos && reason.back() == ')') {
    // For "could not write (disk full)" the bracket is at 16 and the size is 27, so 9 characters
    // from 17 on are kept: "disk full".
    reason = reason.substr(open + 1, reason.size() - open - 2);
  }
  shared::SaveFailureNotice::Show("Progress could not be saved: " + reason + ".");
}

}  // namespace gomoku
