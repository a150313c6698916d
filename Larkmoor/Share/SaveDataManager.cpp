/*
 * Reads and writes the game's records by key as JSON in the shared save store, and keeps the two
 * sound volumes in PlayerPrefs. Saves pass through one guarded write that logs a failure, tells
 * the player and throws it on. Inside a transaction the success report and the money event wait
 * for the outermost Commit, so listeners do not hear of a balance that is then undone. The flags
 * for a failing write, changed money and keys already warned about are shared by all these paths.
 */
#include "Larkmoor/Share/SaveDataManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Shared/GameSaveFile.h"
#include "Shared/SaveFailureNotice.h"

namespace larkmoor {

// An inner transaction leaves the flag alone, because the outer one may still commit the money.
SaveDataManager::Transaction::~Transaction() {
  // Ended without Commit: the store undoes the saves, and the money notice is dropped with them.
  if (_transaction.IsOpen() && _transaction.IsOutermost()) _manager->_moneyChanged = false;
}

void SaveDataManager::Transaction::Commit() {
  // Asked before the commit, since afterwards the transaction is no longer open to answer for its
  // place.
  const bool outermost = _transaction.IsOutermost();
  try {
    _transaction.Commit();
  } catch (const savestore::SaveFileError& error) {
    if (outermost) _manager->_moneyChanged = false;
    _manager->ReportWriteFailure(error);
    throw;
  }
  // An inner commit is not final yet, so the success report and the money event are left to the
  // outermost one.
  if (!outermost) return;
  _manager->ReportWriteSucceeded();
  // The flag is cleared before the event is raised, so a listener that saves money in a new
  // transaction does not have its own notice wiped.
  if (std::exchange(_manager->_moneyChanged, false)) _manager->MoneyUpdated.Raise();
}

SaveDataManager::Transaction SaveDataManager::BeginTransaction() {
  try {
    return Transaction(*this, Store().BeginTransaction());
  } catch (const savestore::SaveFileError& error) {
    ReportWriteFailure(error);
    throw;
  }
}

template <class F>
void SaveDataManager::Write(std::string_view key, F&& write) {
  try {
    write();
  } catch (const savestore::SaveFileError& error) {
    ReportWriteFailure(error);
    throw;
  }
  // A successful write replaces the faulty record, so the key may be warned about again should it
  // go bad later.
  if (auto warned = _warnedKeys.find(key); warned != _warnedKeys.end()) _warnedKeys.erase(warned);
  if (!Store().InTransaction()) ReportWriteSucceeded();
}

void SaveDataManager::ReportWriteFailure(const savestore::SaveFileError& error) {
  engine::Debug::LogError(std::string("Progress could not be saved: ") + error.what());
  // The log gets every failure, but the player sees a notice only for the first one while the flag
  // stays set.
  if (std::exchange(_writeFailing, true)) return;
  // What SQLite said, in its parentheses; the file's name means nothing to a player.
  std::string reason = error.Reason();
  // Keeps the text between the last "(" and a closing ")". For "save (full)" the size is 11 and
  // the bracket is at 5, so 4 characters from 6 on give "full". An empty reason has no bracket, so
  // back() is not reached.
  if (const auto open = reason.rfind('('); open != std::string::npos && reason.back() == ')') {
    reason = reason.substr(open + 1, reason.size() - open - 2);
  }
  shared::SaveFailureNotice::Show("Progress could not be saved: " + reason + ". Your last saved progress is kept.");
}

void SaveDataManager::WarnOnce(std::string_view key, const std::vector<std::string>& problems) const {
  // The insertion fails for a key that is already in the set, which ends the call before a second
  // warning.
  if (!_warnedKeys.emplace(key).second) return;
  std::string text = "Save record \"" + std::string(key) + "\":";
  for (std::size_t i = 0; i < problems.size(); ++i) text += (i == 0 ? " " : "; ") + problems[i];
  engine::Debug::LogWarning(text + " (read as the default; the record is left as it is until the game changes it)");
}

void SaveDataManager::SaveValue(std::string_view key, nlohmann::json value) {
  // Fields in the stored record that the new value does not know are carried over, so saving does
  // not strip them. Plain numbers and strings have no fields and skip the extra read; a stored
  // text that cannot be parsed is simply replaced.
  if (value.is_object() || value.is_array()) {
    if (std::optional<std::string> stored = Store().LoadJson(key)) {
      if (std::optional<nlohmann::json> old = jsoninput::Parse(*stored)) {
        value = jsoninput::KeepUnknownFields(*old, std::move(value));
      }
    }
  }
  std::string text;
  try {
    // dump throws on text that is not valid UTF-8. This happens before Write, so the stored record
    // is untouched and the player is not told of a failed save.
    text = value.dump();
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument("save key \"" + std::string(key) + "\": the value cannot be stored: " + e.what());
  }
  Write(key, [&] { Store().SaveJson(key, text); });
}

void SaveDataManager::DeleteKey(std::string_view key) {
  Write(key, [&] { Store().DeleteKey(key); });
}

bool SaveDataManager::ExistsSaveData() const {
  return KeyExists(RecordType_SaveDataVersion);
}

bool SaveDataManager::HasAnyRecord() const {
  return !Store().Keys().empty();
}

std::vector<std::string> SaveDataManager::CreateInitialData() {
  // The clock is read once, so the start, save and recovery times of a new game are identical.
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now().time_since_epoch()).count();
  const int now = static_cast<int>(static_cast<std::int32_t>(seconds));
  std::vector<std::string> written;
  // Writes a record only if its key is absent and notes the keys it really added. On a save that
  // lacks just the version, the result holds that one key and the money stays as it was.
  auto ensure = [&](std::string_view key, auto save) {
    if (KeyExists(key)) return;
    save();
    written.emplace_back(key);
  };
  ensure(RecordType_GameStartTime, [&] { SaveGameStartTime(now); });
  ensure(RecordType_Money, [&] { SaveMoney(GameConstants::InitialMoney); });
  ensure(RecordType_SaveTime, [&] { SetSaveTime(now); });
  ensure(RecordType_SatietyLastRcoveryTime, [&] { SaveSatietyLastRecoverTime(now); });
  ensure(RecordType_SaveDataVersion, [&] { SaveSaveDataVersion(SaveDataVersion); });
  ensure(RecordType_WatchPointAddedVideoTimes, [&] { SaveWatchPointAddedVideoTimes(0); });
  return written;
}

void SaveDataManager::SaveSaveDataVersion(int version) {
  Save(RecordType_SaveDataVersion, version);
}

void SaveDataManager::SaveGameStartTime(int gameStartTime) {
  Save(RecordType_GameStartTime, gameStartTime);
}

int SaveDataManager::GetGameStartTime() const {
  // A missing time is an error here, unlike the money, which reads as 0 when absent.
  if (!KeyExists(RecordType_GameStartTime)) throw savestore::KeyNotFoundError(std::string(RecordType_GameStartTime));
  return Load<int>(RecordType_GameStartTime, 0);
}

void SaveDataManager::SetSaveTime(int saveTime) {
  Save(RecordType_SaveTime, saveTime);
}

int SaveDataManager::GetSaveTime() const {
  if (!KeyExists(RecordType_SaveTime)) throw savestore::KeyNotFoundError(std::string(RecordType_SaveTime));
  return Load<int>(RecordType_SaveTime, 0);
}

void SaveDataManager::SaveSatietyLastRecoverTime(int lastRecoveryTime) {
  Save(RecordType_SatietyLastRcoveryTime, lastRecoveryTime);
}

int SaveDataManager::GetMoney() const {
  return Load<int>(RecordType_Money, 0);
}

void SaveDataManager::SaveMoney(int money) {
  Save(RecordType_Money, money);
  if (Store().InTransaction()) {
    _moneyChanged = true;
  } else {
    MoneyUpdated.Raise();
  }
}

int SaveDataManager::SaveAddMoney(int money) {
  // Added in 64 bits and then clamped, so a large balance stops at the limit instead of wrapping:
  // 2147483640 plus 25 gives 2147483647. A negative amount takes money away, as 400 and -30 give
  // 370.
  const std::int64_t sum = static_cast<std::int64_t>(GetMoney()) + money;
  const int total =
      static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SaveMoney(total);
  return total;
}

void SaveDataManager::SavePurchaseProduct(int productId) {
  std::vector<int> items = LoadPurchaseProduct();
  // Buying a product again does not list it twice; the list is saved in either case.
  if (std::find(items.begin(), items.end(), productId) == items.end()) items.push_back(productId);
  Save(RecordType_ItemList, items);
}

std::vector<int> SaveDataManager::LoadPurchaseProduct() const {
  return Load<std::vector<int>>(RecordType_ItemList, {});
}

void SaveDataManager::SaveResettedDailyBonusDateTime(int todayInt) {
  Save(RecordType_DailyBonusResettedDateTime, todayInt);
}

int SaveDataManager::LoadResettedDailyBonusDateTime() const {
  return Load<int>(RecordType_DailyBonusResettedDateTime, 0);
}

void SaveDataManager::SaveWatchPointAddedVideoTimes(int times) {
  Save(RecordType_WatchPointAddedVideoTimes, times);
}

int SaveDataManager::LoadWatchPointAddedVideoTimes() const {
  return Load<int>(RecordType_WatchPointAddedVideoTimes, 0);
}

void SaveDataManager::SaveSoundSetting(float bgmVolume, float seVolume) {
  // These preferences lie outside the save store, so neither an undone transaction nor Delete
  // affects them.
  engine::PlayerPrefs::SetFloat(std::string(RecordType_BGMVolume), bgmVolume);
  engine::PlayerPrefs::SetFloat(std::string(RecordType_SEVolume), seVolume);
}

void SaveDataManager::LoadSoundSetting(float& bgmVolume, float& seVolume) const {
  bgmVolume = engine::PlayerPrefs::GetFloat(std::string(RecordType_BGMVolume), GameConstants::DefaultVolume);
  seVolume = engine::PlayerPrefs::GetFloat(std::string(RecordType_SEVolume), GameConstants::DefaultVolume);
}

void SaveDataManager::Delete() {
  Store().DeleteFile();
  // The records behind the warnings are gone, so a new file starts with none given.
  _warnedKeys.clear();
}

std::optional<std::string> SaveDataManager::OpenError() const {
  try {
    // Opening alone does not read the file; a first look-up does.
    Store().KeyExists(RecordType_SaveDataVersion);
    return std::nullopt;
  } catch (const savestore::SaveFileError& e) {
    return std::string(e.what());
  }
}

// Looked up on each call and not kept, so the manager follows whichever save file is current.
savestore::SaveStore& SaveDataManager::Store() const { return shared::GameSaveFile::Current().Store(); }

}  // namespace larkmoor
