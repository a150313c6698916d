#include "Packages/SaveStore/SaveStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace savestore {

namespace {

constexpr const char* UpsertSql =
    "INSERT INTO records(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* SelectSql = "SELECT value FROM records WHERE key = ?1";
constexpr const char* ExistsSql = "SELECT 1 FROM records WHERE key = ?1";
constexpr const char* DeleteSql = "DELETE FROM records WHERE key = ?1";
constexpr const char* KeysSql = "SELECT key FROM records ORDER BY key";

std::string ErrorText(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

// Resets a kept statement however the call ends, so it can run again.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* _statement;
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  return std::filesystem::path(path.string() + suffix);
}

bool IsEmptyFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::file_size(path, ec) == 0 && !ec;
}

bool IsNonEmptyFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return !ec && size > 0;
}

}  // namespace

struct SaveStore::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* keys = nullptr;

  ~Connection() {
    sqlite3_finalize(keys);
    sqlite3_finalize(upsert);
    sqlite3_finalize(select);
    sqlite3_finalize(exists);
    sqlite3_finalize(remove);
    sqlite3_close_v2(db);
  }
};

SaveStore::SaveStore(std::filesystem::path path) : _path(std::move(path)) {}

SaveStore::~SaveStore() = default;

bool SaveStore::Open(bool create) const {
  if (_connection) return true;
  std::error_code ec;
  const bool exists = std::filesystem::exists(_path, ec);
  if (ec) throw SaveFileError(_path, "cannot be reached (" + ec.message() + ")");
  // An empty file without a log holds no records (a first save that could not be written leaves
  // one): reading it needs no connection, which could not be set up without writing.
  if (exists && !create && IsEmptyFile(_path) && !IsNonEmptyFile(WithSuffix(_path, "-wal"))) return false;
  bool createdHere = false;
  if (!exists) {
    if (!create) return false;
    // Log files without their database belong to a deleted save; replaying them onto a new
    // file would bring back pieces of it.
    std::filesystem::remove(WithSuffix(_path, "-wal"), ec);
    std::filesystem::remove(WithSuffix(_path, "-shm"), ec);
    std::filesystem::remove(WithSuffix(_path, "-journal"), ec);
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
    // Created here rather than by SQLite so that it is owner-only from its first byte; SQLite
    // gives its log files the mode of the database file.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
      throw SaveFileError(_path, std::string("cannot be created (") + std::strerror(errno) + ")");
    }
    if (fd >= 0) {
      ::close(fd);
      createdHere = true;
    }
  }
  try {
    OpenConnection();
  } catch (const SaveFileError&) {
    // A file made just now that could not be set up (a full disk) is taken away again: the
    // failed save leaves nothing behind.
    if (createdHere) {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(_path, suffix), ec);
    }
    throw;
  }
  return true;
}

void SaveStore::OpenConnection() const {
  std::error_code ec;

  auto connection = std::make_unique<Connection>();
  // No SQLITE_OPEN_CREATE: the file exists now, and a vanished file must not be silently remade.
  int rc = sqlite3_open_v2(_path.c_str(), &connection->db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    throw SaveFileError(_path, "cannot be opened (" + ErrorText(connection->db) + ")");
  }
  sqlite3_extended_result_codes(connection->db, 1);
  // Someone inspecting the file with the sqlite3 shell may hold a lock for a moment.
  sqlite3_busy_timeout(connection->db, 5000);

  auto run = [&](const char* sql, const char* what) {
    char* message = nullptr;
    if (sqlite3_exec(connection->db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : ErrorText(connection->db);
      sqlite3_free(message);
      throw SaveFileError(_path, std::string(what) + " (" + text + ")");
    }
  };

  // Read-only checks first: nothing may be written to a file that is not a sound save.
  std::string verdict;
  auto collect = [](void* out, int columns, char** values, char**) {
    auto* text = static_cast<std::string*>(out);
    for (int i = 0; i < columns; ++i) {
      if (!text->empty()) *text += "; ";
      *text += values[i] ? values[i] : "";
    }
    return 0;
  };
  char* message = nullptr;
  if (sqlite3_exec(connection->db, "PRAGMA quick_check", collect, &verdict, &message) != SQLITE_OK) {
    std::string text = message ? message : ErrorText(connection->db);
    sqlite3_free(message);
    throw SaveFileError(_path, "cannot be read (" + text + ")");
  }
  if (verdict != "ok") throw SaveFileError(_path, "is damaged (" + verdict + ")");

  std::string objects;
  if (sqlite3_exec(connection->db,
                   "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' "
                   "AND name <> 'records'",
                   collect, &objects, &message) != SQLITE_OK) {
    std::string text = message ? message : ErrorText(connection->db);
    sqlite3_free(message);
    throw SaveFileError(_path, "cannot be read (" + text + ")");
  }
  if (!objects.empty()) throw SaveFileError(_path, "is not a save file (holds " + objects + ")");

  // A file that exists keeps the permissions its owner gave it (SQLite gives its log files the
  // same); only a file made here is owner-only.
  run("PRAGMA journal_mode=WAL", "cannot use a write-ahead log");
  // FULL syncs the log at every commit: a save that returned survives a power cut as well as a
  // killed process, which on a phone is the battery running out mid-game.
  run("PRAGMA synchronous=FULL", "cannot set synchronous writes");
  run("CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
      "cannot create the records table");

  auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
    if (sqlite3_prepare_v3(connection->db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      throw SaveFileError(_path, "is not a save file (" + ErrorText(connection->db) + ")");
    }
  };
  prepare(UpsertSql, &connection->upsert);
  prepare(SelectSql, &connection->select);
  prepare(ExistsSql, &connection->exists);
  prepare(DeleteSql, &connection->remove);
  prepare(KeysSql, &connection->keys);
  _connection = std::move(connection);
}

void SaveStore::Close() const {
  _connection.reset();
}

SaveStore::Transaction::Transaction(Transaction&& other) noexcept : _store(other._store), _level(other._level) {
  other._store = nullptr;
}

SaveStore::Transaction::~Transaction() {
  if (!_store) return;
  try {
    End(false);
  } catch (...) {
    // Undoing failed as well (the disk went away): closing the connection undoes what SQLite
    // had not written, and nothing of the transaction was committed.
    _store->_transactionDepth = 0;
    _store->Close();
  }
}

void SaveStore::Transaction::Commit() {
  End(true);
}

void SaveStore::Transaction::Rollback() {
  End(false);
}

void SaveStore::Transaction::End(bool commit) {
  if (!_store) throw std::logic_error("save transaction: already ended");
  SaveStore& store = *_store;
  if (store._transactionDepth != _level) {
    throw std::logic_error("save transaction: an inner transaction is still open");
  }
  _store = nullptr;
  --store._transactionDepth;
  ++store._changeCount;  // an undone change puts values back
  sqlite3* db = store._connection ? store._connection->db : nullptr;
  if (!db) return;  // closed after a failure: nothing of it is in the file
  const std::string savepoint = "level" + std::to_string(_level);
  if (_level > 1) {
    if (sqlite3_get_autocommit(db)) return;  // SQLite gave the whole transaction up already
    if (!commit) store.Execute(("ROLLBACK TO " + savepoint).c_str(), "cannot undo a change");
    store.Execute(("RELEASE " + savepoint).c_str(), "cannot end a change");
    return;
  }
  if (sqlite3_get_autocommit(db)) {
    // A failed write made SQLite abandon the transaction: none of it is in the file.
    if (commit) throw SaveFileError(store._path, "cannot write the change (it was abandoned after an error)");
    return;
  }
  if (!commit) {
    store.Execute("ROLLBACK", "cannot undo a change");
    return;
  }
  const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = ErrorText(db);
    // Still open after a failed commit (a busy lock): undo it, so the file keeps what it had.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw SaveFileError(store._path, "cannot write the change (" + reason + ")");
  }
}

SaveStore::Transaction SaveStore::BeginTransaction() {
  Open(true);
  const int level = _transactionDepth + 1;
  if (level > 1) CheckTransactionAlive("");
  // IMMEDIATE takes the write lock now, so a busy file fails here rather than at the commit.
  Execute(level == 1 ? "BEGIN IMMEDIATE" : ("SAVEPOINT level" + std::to_string(level)).c_str(),
          "cannot begin a change");
  _transactionDepth = level;
  return Transaction(*this, level);
}

void SaveStore::Execute(const char* sql, const std::string& what) {
  char* message = nullptr;
  if (sqlite3_exec(_connection->db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : ErrorText(_connection->db);
    sqlite3_free(message);
    throw SaveFileError(_path, what + " (" + text + ")");
  }
}

void SaveStore::CheckTransactionAlive(std::string_view key) const {
  if (_transactionDepth == 0) return;
  if (!_connection || sqlite3_get_autocommit(_connection->db)) {
    std::string what =
        key.empty() ? std::string("cannot go on with the change") : "cannot write \"" + std::string(key) + "\"";
    throw SaveFileError(_path, what + " (the change was abandoned after an earlier error)");
  }
}

void SaveStore::SaveJson(std::string_view key, const std::string& json) {
  Open(true);
  CheckTransactionAlive(key);
  ++_changeCount;
  sqlite3_stmt* statement = _connection->upsert;
  StatementUse use(statement);
  BindKey(statement, key);
  sqlite3_bind_text(statement, 2, json.data(), static_cast<int>(json.size()), SQLITE_STATIC);
  if (sqlite3_step(statement) != SQLITE_DONE) {
    throw SaveFileError(_path, "cannot write \"" + std::string(key) + "\" (" + ErrorText(_connection->db) + ")");
  }
}

std::optional<std::string> SaveStore::LoadJson(std::string_view key) const {
  if (!Open(false)) return std::nullopt;
  sqlite3_stmt* statement = _connection->select;
  StatementUse use(statement);
  BindKey(statement, key);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    throw SaveFileError(_path, "cannot read \"" + std::string(key) + "\" (" + ErrorText(_connection->db) + ")");
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  const int size = sqlite3_column_bytes(statement, 0);
  return std::string(text ? text : "", static_cast<std::size_t>(size));
}

bool SaveStore::KeyExists(std::string_view key) const {
  if (!Open(false)) return false;
  sqlite3_stmt* statement = _connection->exists;
  StatementUse use(statement);
  BindKey(statement, key);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw SaveFileError(_path, "cannot read \"" + std::string(key) + "\" (" + ErrorText(_connection->db) + ")");
}

std::vector<std::string> SaveStore::Keys() const {
  std::vector<std::string> keys;
  if (!Open(false)) return keys;
  sqlite3_stmt* statement = _connection->keys;
  StatementUse use(statement);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  }
  if (rc != SQLITE_DONE) throw SaveFileError(_path, "cannot list the keys (" + ErrorText(_connection->db) + ")");
  return keys;
}

void SaveStore::DeleteKey(std::string_view key) {
  if (!Open(false)) return;
  CheckTransactionAlive(key);
  ++_changeCount;
  sqlite3_stmt* statement = _connection->remove;
  StatementUse use(statement);
  BindKey(statement, key);
  if (sqlite3_step(statement) != SQLITE_DONE) {
    throw SaveFileError(_path, "cannot delete \"" + std::string(key) + "\" (" + ErrorText(_connection->db) + ")");
  }
}

void SaveStore::DeleteFile() {
  if (_transactionDepth > 0) throw std::logic_error("save file: cannot be deleted inside a transaction");
  // Closing checkpoints and removes the log, so a crash between the removals below never leaves
  // a log that could be replayed onto a later file.
  Close();
  ++_changeCount;
  std::error_code ec;
  std::filesystem::remove(WithSuffix(_path, "-wal"), ec);
  std::filesystem::remove(WithSuffix(_path, "-shm"), ec);
  std::filesystem::remove(WithSuffix(_path, "-journal"), ec);
  std::filesystem::remove(_path, ec);
  if (ec) throw SaveFileError(_path, "cannot be deleted (" + ec.message() + ")");
}

void SaveStore::CheckInteger(std::string_view key, const nlohmann::json& json, long double min, long double max) {
  if (!json.is_number_integer()) {
    throw ValueTypeError(std::string(key), std::string("an integer was expected, found ") + json.type_name());
  }
  const long double value = json.is_number_unsigned() ? static_cast<long double>(json.get<std::uint64_t>())
                                                      : static_cast<long double>(json.get<std::int64_t>());
  if (value < min || value > max) {
    throw ValueTypeError(std::string(key), "the integer " + json.dump() + " is out of range");
  }
}

}  // namespace savestore
