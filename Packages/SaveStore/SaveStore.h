#pragma once
/// The key-value save file: one SQLite file with one table `records(key, value)` whose value is the
/// JSON text of the stored value, so a save can be read with the sqlite3 shell. Every Save is one
/// committed statement in write-ahead-log mode, synced before it returns: a save that returned
/// survives the process dying or the power going at any instant, and no record is ever half
/// written. Several saves that belong together are one transaction:
///
///     auto transaction = store.BeginTransaction();
///     store.Save("Money", money - price);
///     store.Save("ItemList", items);
///     transaction.Commit();   // one synced write; leaving the scope without it writes nothing
///
/// A file that cannot be read is reported and left exactly as it was.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Packages/JsonInput/JsonInput.h"
#include "Packages/SaveStore/SaveStoreErrors.h"

namespace savestore {

class SaveStore {
 public:
  /// The saves and deletions made while it is open become one write when it is committed, or
  /// none: a process killed at any instant leaves all of them or none. Transactions nest: an
  /// inner one ends its part (committing it into the outer one, or undoing only its own saves),
  /// and only the outermost Commit writes. Leaving the scope without Commit, by an exception
  /// say, undoes everything since BeginTransaction.
  class [[nodiscard]] Transaction {
   public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Writes (outermost) or keeps for the outer transaction (inner). SaveFileError when the
    /// write failed; the file then holds none of the transaction. Inner transactions must end
    /// before their outer one (std::logic_error otherwise).
    void Commit();
    /// Undoes the saves made since this transaction began.
    void Rollback();
    bool IsOpen() const { return _store != nullptr; }
    /// True for the transaction whose Commit writes the file.
    bool IsOutermost() const { return _level == 1; }

   private:
    friend class SaveStore;
    Transaction(SaveStore& store, int level) : _store(&store), _level(level) {}
    void End(bool commit);

    SaveStore* _store;
    int _level;
  };

  /// Nothing is opened yet: the file is opened (or created) by the first operation that needs it,
  /// so errors of the file reach the caller of that operation.
  explicit SaveStore(std::filesystem::path path);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  /// Begins a transaction (creating the file if there is none); see Transaction.
  Transaction BeginTransaction();
  bool InTransaction() const { return _transactionDepth > 0; }
  /// A number that moves whenever what the file holds may have changed through this store (a
  /// save, a deletion, a transaction's end). Cheap to ask every frame: a screen that shows a
  /// stored value reads it again only when this moved.
  std::uint64_t ChangeCount() const { return _changeCount; }

  /// Writes or overwrites the value under `key` (numbers, strings, lists, records with to_json).
  template <class T>
  void Save(std::string_view key, const T& value) {
    std::string text;
    try {
      text = nlohmann::json(value).dump();
    } catch (const nlohmann::json::exception& e) {
      throw std::invalid_argument("save key \"" + std::string(key) + "\": the value cannot be stored: " + e.what());
    }
    SaveJson(key, text);
  }

  /// The value under `key`; KeyNotFoundError when there is none, ValueTypeError when it is not a T.
  template <class T>
  T Load(std::string_view key) const {
    std::optional<std::string> text = LoadJson(key);
    if (!text) throw KeyNotFoundError(std::string(key));
    return Decode<T>(key, *text);
  }

  /// The value under `key`, or `defaultValue` when there is none; ValueTypeError when it is not a T.
  template <class T>
  T Load(std::string_view key, T defaultValue) const {
    std::optional<std::string> text = LoadJson(key);
    if (!text) return defaultValue;
    return Decode<T>(key, *text);
  }

  /// Text keys with a literal default read as strings, not as pointers.
  std::string Load(std::string_view key, const char* defaultValue) const {
    return Load<std::string>(key, std::string(defaultValue));
  }

  bool KeyExists(std::string_view key) const;
  /// Every key that holds a value, in key order; none when there is no file.
  std::vector<std::string> Keys() const;
  /// Removes the value under `key`; nothing happens when there is none.
  void DeleteKey(std::string_view key);
  /// Removes the whole file (and its log files). The next Save starts a new file. Not while a
  /// transaction is open (std::logic_error).
  void DeleteFile();

  const std::filesystem::path& Path() const { return _path; }

  /// The stored JSON text under `key`, as the typed operations read and write it.
  std::optional<std::string> LoadJson(std::string_view key) const;
  void SaveJson(std::string_view key, const std::string& json);

 private:
  struct Connection;

  /// Opens the file, creating it (owner-only) when `create` is set; false when it does not exist
  /// and `create` is not set.
  bool Open(bool create) const;
  /// Connects to the file, which exists, and checks and sets it up.
  void OpenConnection() const;
  void Close() const;
  void Execute(const char* sql, const std::string& what);
  /// Inside a transaction that SQLite itself has abandoned (after a failed write), refuses to go
  /// on: a save made now would be committed on its own.
  void CheckTransactionAlive(std::string_view key) const;

  template <class T>
  static T Decode(std::string_view key, const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> parsed = jsoninput::Parse(text, &error);
    if (!parsed) throw ValueTypeError(std::string(key), "the stored text is not readable JSON (" + error + ")");
    const nlohmann::json& json = *parsed;
    try {
      if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        CheckInteger(key, json, static_cast<long double>(std::numeric_limits<T>::min()),
                     static_cast<long double>(std::numeric_limits<T>::max()));
      } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw ValueTypeError(std::string(key), "a number was expected");
      }
      return json.get<T>();
    } catch (const nlohmann::json::exception& e) {
      throw ValueTypeError(std::string(key), e.what());
    }
  }

  static void CheckInteger(std::string_view key, const nlohmann::json& json, long double min, long double max);

  std::filesystem::path _path;
  mutable std::unique_ptr<Connection> _connection;
  int _transactionDepth = 0;
  std::uint64_t _changeCount = 0;
};

}  // namespace savestore
