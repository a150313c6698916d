/*
 * Answers text lookups by a linear scan of a table loaded once on first need, picking the column
 * by device language.
 */
#include "Gomoku/Localize/Localize.h"

#include "Engine/Platform/Application.h"
#include "Shared/LocalizeTable.h"

namespace gomoku {

std::string Localize::GetDeviceLanguage() {
  const std::string system = engine::Application::SystemLanguage();
  if (system == DeviceLanguageJapanese) return system;
  return std::string(DeviceLanguageEnglish);
}

std::string Localize::GetText(std::string_view key) {
  const bool japanese = IsJapaneseDevice();
  for (const shared::LocalizeData& row : Table().Master().LocalizeDataList) {
    if (row.key == key) return japanese ? row.Japanese : row.English;
  }
  return {};
}

const shared::LocalizeTable& Localize::Table() {
  // A table assigned beforehand is kept, since loading happens only while the pointer is null;
  // Awake triggers it before GetText needs it.
  if (!localizeDataMaster) {
    localizeDataMaster = std::make_shared<const shared::LocalizeTable>(shared::LocalizeTable::Load(TablePath));
  }
  return *localizeDataMaster;
}

}  // namespace gomoku
