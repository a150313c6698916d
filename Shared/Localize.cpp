/*
 * Answers text lookups from a shared table that is loaded at most once per component while it
 * stays set.
 */
#include "Shared/Localize.h"

#include "Shared/LocalizeTable.h"

namespace shared {

// Keeps the names repeated in the header equal to the table's own; a mismatch stops the build.
static_assert(Localize::DeviceLanguageJapanese == LocalizeTable::DeviceLanguageJapanese);
static_assert(Localize::DeviceLanguageEnglish == LocalizeTable::DeviceLanguageEnglish);

std::string Localize::GetText(std::string_view key) {
  return Table().GetText(key);
}

std::string Localize::GetDeviceLanguage() {
  return LocalizeTable::GetDeviceLanguage();
}

const LocalizeTable& Localize::Table() {
  // A table assigned beforehand is kept, and the packaged one is then not loaded.
  if (!localizeDataMaster) localizeDataMaster = std::make_shared<const LocalizeTable>(LocalizeTable::Load());
  return *localizeDataMaster;
}

}  // namespace shared
