#pragma once
/// The preference store: floats, ints and strings by key, in a small SQLite file of its own in
/// the data folder ("prefs.sqlite3"), apart from the save file. Every Set writes through.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/RuntimeService.h"

struct sqlite3;

namespace engine {

/// The store behind the PlayerPrefs facade; one open file per runtime.
class PreferenceStore : public RuntimeService {
 public:
  PreferenceStore() = default;
  ~PreferenceStore() override;

  /// Opens (or creates) the file; the facade opens `<data folder>/prefs.sqlite3` on first use.
  void Open(const std::filesystem::path& file);
  bool IsOpen() const { return _db != nullptr; }

  void Set(const std::string& key, int kind, const std::string& value);
  std::optional<std::pair<int, std::string>> Get(const std::string& key);
  void Delete(const std::string& key);
  void DeleteAll();

 private:
  void EnsureOpen();
  sqlite3* _db = nullptr;
};

class PlayerPrefs {
 public:
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes are immediate; kept for callers that ask for it.
  static void Save() {}
};

}  // namespace engine
