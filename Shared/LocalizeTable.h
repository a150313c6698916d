#pragma once
/// The text table of the town's screens and Sudoku: rows of a key with its Japanese and English
/// text, and the look-up by key that the Localize component answers with.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shared {

struct LocalizeData {
  std::string key;
  std::string Japanese;
  std::string English;
};

/// The packaged table asset ("MasterData/Localize").
struct LocalizeDataMaster {
  std::vector<LocalizeData> LocalizeDataList;
};

class LocalizeTable {
 public:
  static constexpr std::string_view DeviceLanguageJapanese = "Japanese";
  static constexpr std::string_view DeviceLanguageEnglish = "English";
  static constexpr std::string_view AssetPath = "MasterData/Localize";

  LocalizeTable() = default;
  explicit LocalizeTable(LocalizeDataMaster master);

  /// The table of an asset's text, read as far as it can be: a row without a readable key is
  /// left out and a text of another type is empty, each logged with the table (`path`), the row
  /// and the field. Nothing when the text is not a text table at all.
  static std::optional<LocalizeTable> FromJson(std::string_view json, std::string_view path = AssetPath);
  /// The packaged table at `path`; an empty table (and a logged error) when it is missing or
  /// is not a text table.
  static LocalizeTable Load(std::string_view path = AssetPath);

  /// The text of the first row with exactly this key in the language of GetDeviceLanguage();
  /// for a key that is not in the table, logs the warning "localize key [<key>] not found" and
  /// returns the key itself.
  std::string GetText(std::string_view key) const;
  /// The language GetText answers in: "English" on every device.
  static std::string GetDeviceLanguage() { return std::string(DeviceLanguageEnglish); }

  const LocalizeDataMaster& Master() const { return _master; }

 private:
  LocalizeDataMaster _master;
  // Index of the first row of each key.
  std::unordered_map<std::string, std::size_t> _firstRow;
};

}  // namespace shared
