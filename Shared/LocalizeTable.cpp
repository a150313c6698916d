#include "Shared/LocalizeTable.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"

namespace shared {

void from_json(const nlohmann::json& json, LocalizeData& data) {
  data.key = json.at("key").get<std::string>();
  data.Japanese = json.value("Japanese", std::string());
  data.English = json.value("English", std::string());
}

void from_json(const nlohmann::json& json, LocalizeDataMaster& master) {
  master.LocalizeDataList = json.at("LocalizeDataList").get<std::vector<LocalizeData>>();
}

LocalizeTable::LocalizeTable(LocalizeDataMaster master) : _master(std::move(master)) {
  for (std::size_t i = 0; i < _master.LocalizeDataList.size(); ++i) {
    _firstRow.emplace(_master.LocalizeDataList[i].key, i);
  }
}

std::optional<LocalizeTable> LocalizeTable::FromJson(std::string_view json) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  try {
    return LocalizeTable(parsed.get<LocalizeDataMaster>());
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

LocalizeTable LocalizeTable::Load(std::string_view path) {
  auto asset = engine::Resources::Load<engine::TextAsset>(std::string(path));
  std::optional<LocalizeTable> table = asset ? FromJson(asset->text) : std::nullopt;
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
