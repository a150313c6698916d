/*
 * Gives access to the runtime's one save file, opening its store when first asked.
 */
#include "Shared/GameSaveFile.h"

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Packages/SaveStore/SaveStore.h"

namespace shared {

GameSaveFile::GameSaveFile() = default;
// Defined here because the header only forward-declares SaveStore, and destroying the unique_ptr
// needs the full type.
GameSaveFile::~GameSaveFile() = default;

GameSaveFile& GameSaveFile::Current() {
  return engine::Runtime::Current().GetService<GameSaveFile>();
}

savestore::SaveStore& GameSaveFile::Store() {
  // If opening throws, _store stays empty and the next call tries again.
  if (!_store) {
    _store = std::make_unique<savestore::SaveStore>(engine::PlatformSettings::Current().DataFolder() /
                                                    std::string(FileName));
  }
  return *_store;
}

}  // namespace shared
