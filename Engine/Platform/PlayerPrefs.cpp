/*
 * Keeps typed preferences as rows of one SQLite table, each holding a key, a kind number and the
 * value as text. The PlayerPrefs functions convert values to and from text and go through the
 * current runtime's PreferenceStore, which opens its file on first use. Values are not cached in
 * memory, so a read goes to the database each time.
 */
#include "Engine/Platform/PlayerPrefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"

namespace engine {
namespace {

// These numbers are stored in the file; renumbering them would make existing preferences read as
// their defaults.
enum Kind { FloatKind = 0, IntKind = 1, StringKind = 2 };

// Accepts the plain success code and the two that sqlite3_step returns when it finishes or has a
// row.
void Check(sqlite3* db, int code, const char* what) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
    throw std::runtime_error(std::string("Preference store: ") + what + ": " + (db ? sqlite3_errmsg(db) : "?"));
  }
}

// Finalizes the statement on each way out, including exceptions, because sqlite3_close refuses a
// connection that still has statements. If preparing fails, SQLite leaves the handle null, so
// there is nothing to release.
struct Statement {
  Statement(sqlite3* db, const char* sql) {
    Check(db, sqlite3_prepare_v2(db, sql, -1, &handle, nullptr), sql);
  }
  ~Statement() { sqlite3_finalize(handle); }
  sqlite3_stmt* handle = nullptr;
};

}  // namespace

PreferenceStore::~PreferenceStore() {
  if (_db) sqlite3_close(_db);
}

void PreferenceStore::Open(const std::filesystem::path& file) {
  // Clearing the pointer means that a failed reopen leaves the store closed instead of pointing at
  // a dead connection.
  if (_db) {
    sqlite3_close(_db);
    _db = nullptr;
  }
  int code = sqlite3_open(file.c_str(), &_db);
  if (code != SQLITE_OK) {
    // The message is copied first because it belongs to the connection. SQLite usually returns a
    // handle even when opening fails, and that handle still has to be closed.
    std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw std::runtime_error("Cannot open the preference store " + file.string() + ": " + message);
  }
  ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
  // With write-ahead logging, NORMAL skips the sync on each commit: a power cut may lose the
  // latest writes but does not corrupt the file.
  Check(_db, sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr), "setup");
  Check(_db,
        sqlite3_exec(_db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)",
                     nullptr, nullptr, nullptr),
        "create");
}

void PreferenceStore::EnsureOpen() {
  if (!_db) Open(PlatformSettings::Current().DataFolder() / "prefs.sqlite3");
}

void PreferenceStore::Set(const std::string& key, int kind, const std::string& value) {
  EnsureOpen();
  // The key is the primary key, so a second Set replaces the whole row, its kind included.
  Statement statement(_db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)");
  sqlite3_bind_text(statement.handle, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(statement.handle, 2, kind);
  sqlite3_bind_text(statement.handle, 3, value.c_str(), -1, SQLITE_TRANSIENT);
  Check(_db, sqlite3_step(statement.handle), "write");
}

std::optional<std::pair<int, std::string>> PreferenceStore::Get(const std::string& key) {
  EnsureOpen();
  Statement statement(_db, "SELECT kind, value FROM prefs WHERE key = ?");
  sqlite3_bind_text(statement.handle, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(statement.handle) != SQLITE_ROW) return std::nullopt;
  // Result columns count from 0, whereas bound parameters count from 1.
  int kind = sqlite3_column_int(statement.handle, 0);
  const unsigned char* text = sqlite3_column_text(statement.handle, 1);
  // SQLite owns the text only until the statement is finalized, so it is copied before returning.
  return std::make_pair(kind, std::string(text ? reinterpret_cast<const char*>(text) : ""));
}

void PreferenceStore::Delete(const std::string& key) {
  EnsureOpen();
  Statement statement(_db, "DELETE FROM prefs WHERE key = ?");
  sqlite3_bind_text(statement.handle, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  Check(_db, sqlite3_step(statement.handle), "delete");
}

void PreferenceStore::DeleteAll() {
  EnsureOpen();
  Check(_db, sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr), "delete all");
}

namespace {
PreferenceStore& Store() { return Runtime::Current().GetService<PreferenceStore>(); }

// A key stored as another kind reads as the default, as on the platform the game targets.
template <class T, class Parse>
T Read(const std::string& key, int kind, T defaultValue, Parse parse) {
  auto stored = Store().Get(key);
  // A missing key, another kind and text that the parser throws on all lead to the caller's
  // default.
  if (!stored || stored->first != kind) return defaultValue;
  try {
    return parse(stored->second);
  } catch (...) {
    return defaultValue;
  }
}
}  // namespace

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Read(key, FloatKind, defaultValue, [](const std::string& s) { return std::stof(s); });
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Read(key, IntKind, defaultValue, [](const std::string& s) { return std::stoi(s); });
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read(key, StringKind, defaultValue, [](const std::string& s) { return s; });
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  char text[64];
  // Nine significant digits are enough to restore any finite float exactly; 0.1f is stored as
  // "0.100000001".
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  Store().Set(key, FloatKind, text);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, IntKind, std::to_string(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, StringKind, value); }
// Ignores the kind, so a key holding a string counts as present even though GetInt returns its
// default.
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace engine
