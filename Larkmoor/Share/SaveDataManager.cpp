#include "Larkmoor/Share/SaveDataManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Larkmoor/Share/GameConstants.h"

namespace larkmoor {

bool SaveDataManager::ExistsSaveData() const {
  return KeyExists(RecordType_SaveDataVersion);
}

void SaveDataManager::CreateInitialData() {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now().time_since_epoch()).count();
  const int now = static_cast<int>(static_cast<std::int32_t>(seconds));
  SaveGameStartTime(now);
  SaveMoney(GameConstants::InitialMoney);
  SetSaveTime(now);
  SaveSatietyLastRecoverTime(now);
  SaveSaveDataVersion(SaveDataVersion);
  SaveWatchPointAddedVideoTimes(0);
}

void SaveDataManager::SaveSaveDataVersion(int version) {
  Store().Save(RecordType_SaveDataVersion, version);
}

void SaveDataManager::SaveGameStartTime(int gameStartTime) {
  Store().Save(RecordType_GameStartTime, gameStartTime);
}

int SaveDataManager::GetGameStartTime() const {
  return Store().Load<int>(RecordType_GameStartTime);
}

void SaveDataManager::SetSaveTime(int saveTime) {
  Store().Save(RecordType_SaveTime, saveTime);
}

int SaveDataManager::GetSaveTime() const {
  return Store().Load<int>(RecordType_SaveTime);
}

void SaveDataManager::SaveSatietyLastRecoverTime(int lastRecoveryTime) {
  Store().Save(RecordType_SatietyLastRcoveryTime, lastRecoveryTime);
}

int SaveDataManager::GetMoney() const {
  return Store().Load<int>(RecordType_Money, 0);
}

void SaveDataManager::SaveMoney(int money) {
  Store().Save(RecordType_Money, money);
  MoneyUpdated.Raise();
}

int SaveDataManager::SaveAddMoney(int money) {
  const std::int64_t sum = static_cast<std::int64_t>(GetMoney()) + money;
  const int total =
      static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SaveMoney(total);
  return total;
}

void SaveDataManager::SavePurchaseProduct(int productId) {
  std::vector<int> items = LoadPurchaseProduct();
  if (std::find(items.begin(), items.end(), productId) == items.end()) items.push_back(productId);
  Store().Save(RecordType_ItemList, items);
}

std::vector<int> SaveDataManager::LoadPurchaseProduct() const {
  return Store().Load<std::vector<int>>(RecordType_ItemList, {});
}

void SaveDataManager::SaveResettedDailyBonusDateTime(int todayInt) {
  Store().Save(RecordType_DailyBonusResettedDateTime, todayInt);
}

int SaveDataManager::LoadResettedDailyBonusDateTime() const {
  return Store().Load<int>(RecordType_DailyBonusResettedDateTime, 0);
}

void SaveDataManager::SaveWatchPointAddedVideoTimes(int times) {
  Store().Save(RecordType_WatchPointAddedVideoTimes, times);
}

int SaveDataManager::LoadWatchPointAddedVideoTimes() const {
  return Store().Load<int>(RecordType_WatchPointAddedVideoTimes, 0);
}

void SaveDataManager::SaveSoundSetting(float bgmVolume, float seVolume) {
  engine::PlayerPrefs::SetFloat(std::string(RecordType_BGMVolume), bgmVolume);
  engine::PlayerPrefs::SetFloat(std::string(RecordType_SEVolume), seVolume);
}

void SaveDataManager::LoadSoundSetting(float& bgmVolume, float& seVolume) const {
  bgmVolume = engine::PlayerPrefs::GetFloat(std::string(RecordType_BGMVolume), GameConstants::DefaultVolume);
  seVolume = engine::PlayerPrefs::GetFloat(std::string(RecordType_SEVolume), GameConstants::DefaultVolume);
}

void SaveDataManager::Delete() {
  Store().DeleteFile();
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

savestore::SaveStore& SaveDataManager::Store() const {
  if (!_store) {
    _store = std::make_unique<savestore::SaveStore>(engine::PlatformSettings::Current().DataFolder() /
                                                    std::string(SaveFileName));
  }
  return *_store;
}

}  // namespace larkmoor
