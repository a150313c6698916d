#pragma once
/// The town game's front for the save file: the records it owns itself (save-data version,
/// start time, money, owned products, daily-bonus stamp, bonus-video count), typed access for
/// the repositories, and the two sound volumes of the preference store. It caches nothing:
/// every read goes to the file and every write goes through at once.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Packages/SaveStore/SaveStore.h"
#include "Shared/PersistentSingleton.h"

namespace larkmoor {

class SaveDataManager : public shared::PersistentSingleton<SaveDataManager> {
 public:
  static constexpr std::string_view RecordType_SaveDataVersion = "SaveDataVersion";
  static constexpr std::string_view RecordType_GameStartTime = "GameStartTime";
  static constexpr std::string_view RecordType_SaveTime = "SaveTime";
  static constexpr std::string_view RecordType_Money = "Money";
  static constexpr std::string_view RecordType_SatietyLastRcoveryTime = "SatietyLastRecoverTime";
  static constexpr std::string_view RecordType_ItemList = "ItemList";
  static constexpr std::string_view RecordType_DailyBonusResettedDateTime = "DailyBonusResettedDateTime";
  static constexpr std::string_view RecordType_WatchPointAddedVideoTimes = "WatchPointAddedVideoTimes";
  static constexpr std::string_view RecordType_BGMVolume = "RecordType_BGMVolume";
  static constexpr std::string_view RecordType_SEVolume = "RecordType_SEVolume";
  static constexpr int SaveDataVersion = 1;
  /// The save file's name in the data folder.
  static constexpr std::string_view SaveFileName = "save.sqlite3";

  /// Raised inside SaveMoney after the new amount is written.
  engine::Event<> MoneyUpdated;

  bool ExistsSaveData() const;
  /// Writes the first-start records: start times, 400 coins, version 1, no bonus videos.
  void CreateInitialData();

  void SaveSaveDataVersion(int version);
  void SaveGameStartTime(int gameStartTime);
  /// Present whenever save data exists; KeyNotFoundError otherwise.
  int GetGameStartTime() const;
  void SetSaveTime(int saveTime);
  /// Present whenever save data exists; KeyNotFoundError otherwise.
  int GetSaveTime() const;
  void SaveSatietyLastRecoverTime(int lastRecoveryTime);

  /// 0 when no money is stored.
  int GetMoney() const;
  /// Writes the amount as given, then raises MoneyUpdated.
  void SaveMoney(int money);
  /// Adds to the stored money and returns the new total. The total stops at the limits of a
  /// 32-bit amount instead of wrapping round.
  int SaveAddMoney(int money);

  /// Appends the product to "ItemList" unless it is there already.
  void SavePurchaseProduct(int productId);
  std::vector<int> LoadPurchaseProduct() const;

  void SaveResettedDailyBonusDateTime(int todayInt);
  int LoadResettedDailyBonusDateTime() const;
  void SaveWatchPointAddedVideoTimes(int times);
  int LoadWatchPointAddedVideoTimes() const;

  /// Why the save file cannot be used (it is then left exactly as it is), or nothing when it can.
  std::optional<std::string> OpenError() const;

  bool KeyExists(std::string_view key) const { return Store().KeyExists(key); }
  template <class T>
  void Save(std::string_view key, const T& value) {
    Store().Save(key, value);
  }
  /// The stored value, or the empty value of the type (0, "", an empty list, a default record).
  template <class T>
  T Load(std::string_view key) const {
    return Store().Load<T>(key, T{});
  }
  template <class T>
  T Load(std::string_view key, T defaultValue) const {
    return Store().Load<T>(key, std::move(defaultValue));
  }
  /// The stored value, or nothing.
  template <class T>
  std::optional<T> TryLoad(std::string_view key) const {
    if (!Store().KeyExists(key)) return std::nullopt;
    return Store().Load<T>(key);
  }
  void DeleteKey(std::string_view key) { Store().DeleteKey(key); }

  /// Preference store, not the save file.
  void SaveSoundSetting(float bgmVolume, float seVolume);
  /// Each volume is DefaultVolume when none is stored.
  void LoadSoundSetting(float& bgmVolume, float& seVolume) const;

  /// Removes the save file with every record of every part of the game. The preferences stay.
  void Delete();

  /// The file, opened at first use in the data folder.
  savestore::SaveStore& Store() const;

 private:
  mutable std::unique_ptr<savestore::SaveStore> _store;
};

}  // namespace larkmoor
