#pragma once
/// The town game's front for the save file: the records it owns itself (save-data version,
/// start time, money, owned products, daily-bonus stamp, bonus-video count), typed access for
/// the repositories, and the two sound volumes of the preference store. It caches nothing:
/// every read goes to the file and every write goes through at once.
///
/// Records load whatever the file holds: a missing field takes its default, a value of another
/// type takes the default with one warning naming the key, and fields this version does not
/// know are kept when the record is written back. Several writes of one action are one
/// transaction (see BeginTransaction). A write that fails throws savestore::SaveFileError after
/// the player has been told (once, until a write succeeds again); the file keeps what it had.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Packages/JsonInput/JsonInput.h"
#include "Packages/SaveStore/SaveStore.h"
#include "Shared/GameSaveFile.h"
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
  static constexpr std::string_view SaveFileName = shared::GameSaveFile::FileName;

  /// Several saves of one action (a purchase, a quest reward, the first start) as one write: all
  /// of them reach the file at Commit, or none of them (an exception, or leaving the scope
  /// without Commit). MoneyUpdated is raised once, after the commit, if the money changed.
  /// Transactions nest; only the outermost Commit writes.
  ///
  ///     auto transaction = save.BeginTransaction();
  ///     save.SaveAddMoney(reward.number);
  ///     quests.Save();
  ///     transaction.Commit();
  class [[nodiscard]] Transaction {
   public:
    Transaction(Transaction&&) noexcept = default;
    ~Transaction();
    /// SaveFileError when the write failed: the file then holds none of the transaction.
    void Commit();

   private:
    friend class SaveDataManager;
    Transaction(SaveDataManager& manager, savestore::SaveStore::Transaction transaction)
        : _manager(&manager), _transaction(std::move(transaction)) {}

    SaveDataManager* _manager;
    savestore::SaveStore::Transaction _transaction;
  };

  /// Raised inside SaveMoney after the new amount is written (inside a transaction: after its
  /// commit).
  engine::Event<> MoneyUpdated;

  Transaction BeginTransaction();

  bool ExistsSaveData() const;
  /// Whether the file holds any record at all (of any part of the game).
  bool HasAnyRecord() const;
  /// Writes those of the first-start records that are missing (all of them on a new save): start
  /// times, 400 coins, version 1, no bonus videos. Returns the keys it wrote.
  std::vector<std::string> CreateInitialData();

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
  /// Writes the value; a record (or list of records) keeps the stored fields it does not have.
  template <class T>
  void Save(std::string_view key, const T& value) {
    nlohmann::json json;
    try {
      json = value;
    } catch (const nlohmann::json::exception& e) {
      throw std::invalid_argument("save key \"" + std::string(key) + "\": the value cannot be stored: " + e.what());
    }
    SaveValue(key, std::move(json));
  }
  /// The stored value, or the empty value of the type (0, "", an empty list, a default record).
  template <class T>
  T Load(std::string_view key) const {
    return Load<T>(key, T{});
  }
  /// The stored value read as far as it can be, over `defaultValue`: a missing record is
  /// `defaultValue`, a record's missing or unreadable fields keep theirs.
  template <class T>
  T Load(std::string_view key, T defaultValue) const {
    std::optional<std::string> text = Store().LoadJson(key);
    if (!text) return defaultValue;
    return Decode(key, *text, std::move(defaultValue));
  }
  /// The stored value (read as Load does, over a default T), or nothing when there is none.
  template <class T>
  std::optional<T> TryLoad(std::string_view key, T defaultValue = T{}) const {
    std::optional<std::string> text = Store().LoadJson(key);
    if (!text) return std::nullopt;
    return Decode(key, *text, std::move(defaultValue));
  }
  void DeleteKey(std::string_view key);
  std::vector<std::string> Keys() const { return Store().Keys(); }

  /// Preference store, not the save file.
  void SaveSoundSetting(float bgmVolume, float seVolume);
  /// Each volume is DefaultVolume when none is stored.
  void LoadSoundSetting(float& bgmVolume, float& seVolume) const;

  /// Removes the save file with every record of every part of the game. The preferences stay.
  void Delete();

  /// Moves whenever a record may have changed (savestore::SaveStore::ChangeCount): a screen that
  /// shows a stored value reads it again only when this moved.
  std::uint64_t ChangeCount() const { return Store().ChangeCount(); }

  /// The file, opened at first use in the data folder.
  savestore::SaveStore& Store() const;

 private:
  template <class T>
  T Decode(std::string_view key, const std::string& text, T value) const {
    std::vector<std::string> problems;
    std::string error;
    if (std::optional<nlohmann::json> json = jsoninput::Parse(text, &error)) {
      jsoninput::ReadLenient(*json, value, problems);
    } else {
      problems.push_back("is not readable JSON (" + error + ")");
    }
    if (!problems.empty()) WarnOnce(key, problems);
    return value;
  }
  /// One warning per key until the key is written again.
  void WarnOnce(std::string_view key, const std::vector<std::string>& problems) const;
  void SaveValue(std::string_view key, nlohmann::json value);
  /// Runs one write: a failure is reported (the notice, once) and rethrown.
  template <class F>
  void Write(std::string_view key, F&& write);
  void ReportWriteFailure(const savestore::SaveFileError& error);
  void ReportWriteSucceeded() { _writeFailing = false; }

  mutable std::set<std::string, std::less<>> _warnedKeys;
  /// The money was written inside the open transaction: MoneyUpdated waits for its commit.
  bool _moneyChanged = false;
  /// The last write failed and the player has been told; cleared by the next one that succeeds.
  bool _writeFailing = false;
};

}  // namespace larkmoor
