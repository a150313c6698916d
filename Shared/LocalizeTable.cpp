/*
 * Turns the JSON of a text table into rows with a hash index over them, and answers look-ups from
 * that index. Load fetches the asset and hands its text to FromJson, which refuses the whole text
 * when its outer shape is wrong but otherwise drops or blanks single rows. The constructor then
 * indexes the finished list, and GetText goes from key to row number to row. The index holds
 * positions, so the list must not be reordered or shortened after construction.
 */
#include "Shared/LocalizeTable.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Packages/JsonInput/JsonInput.h"

namespace shared {

LocalizeTable::LocalizeTable(LocalizeDataMaster master) : _master(std::move(master)) {
  for (std::size_t i = 0; i < _master.LocalizeDataList.size(); ++i) {
    // emplace leaves a key that is already present alone: with the same key in rows 0 and 3, the
    // index keeps 0.
    _firstRow.emplace(_master.LocalizeDataList[i].key, i);
  }
}

std::optional<LocalizeTable> LocalizeTable::FromJson(std::string_view json, std::string_view path) {
  const std::optional<nlohmann::json> parsed = jsoninput::Parse(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const auto list = parsed->find("LocalizeDataList");
  if (list == parsed->end() || !list->is_array()) return std::nullopt;
  LocalizeDataMaster master;
  int number = 0;
  for (const nlohmann::json& entry : *list) {
    // Counted before the checks, so a skipped row still uses up its number and a warning names the
    // 1-based place in the JSON array.
    const std::string row = std::string(path) + " row " + std::to_string(++number);
    if (!entry.is_object()) {
      engine::Debug::LogWarning(row + " is " + jsoninput::Describe(entry) + " where a row belongs; it is left out");
      continue;
    }
    const auto key = entry.find("key");
    if (key == entry.end() || !key->is_string()) {
      engine::Debug::LogWarning(row + ", field \"key\" is " +
                                (key == entry.end() ? std::string("missing") : jsoninput::Describe(*key)) +
                                " where a string belongs; the row is left out");
      continue;
    }
    LocalizeData data;
    data.key = key->get<std::string>();
    jsoninput::FieldReader read(entry);
    read("Japanese", data.Japanese);
    read("English", data.English);
    for (const std::string& problem : read.Problems())
      engine::Debug::LogWarning(row + ", " + problem + "; it is empty");
    master.LocalizeDataList.push_back(std::move(data));
  }
  return LocalizeTable(std::move(master));
}

LocalizeTable LocalizeTable::Load(std::string_view path) {
  auto asset = engine::Resources::Load<engine::TextAsset>(std::string(path));
  // A missing asset and an unusable text both end as nullopt, so one error branch serves both.
  std::optional<LocalizeTable> table = asset ? FromJson(asset->text, path) : std::nullopt;
  if (!table) {
    engine::Debug::LogError("the text table " + std::string(path) + " could not be loaded");
    return LocalizeTable();
  }
  return std::move(*table);
}

std::string LocalizeTable::GetText(std::string_view key) const {
  const auto found = _firstRow.find(std::string(key));
  if (found == _firstRow.end()) {
    engine::Debug::LogWarning("localize key [" + std::string(key) + "] not found");
    return std::string(key);
  }
  const LocalizeData& row = _master.LocalizeDataList[found->second];
  return GetDeviceLanguage() == DeviceLanguageJapanese ? row.Japanese : row.English;
}

}  // namespace shared
