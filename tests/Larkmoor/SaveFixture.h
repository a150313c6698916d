#pragma once
/// A runtime whose data folder is a fresh temporary folder, the save manager on it, and a
/// capture of the log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor::testing {

using testsupport::TempFolder;

class SaveFixture : public ::testing::Test {
 protected:
  /// 2026-03-05 12:00:00 UTC.
  static constexpr std::int64_t Now = 1772712000;

  SaveFixture() {
    auto& settings = engine::PlatformSettings::Current();
    settings.dataFolder = _folder.Path();
    settings.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); };
  }

  std::filesystem::path SaveFile() const { return _folder.Path() / std::string(SaveDataManager::SaveFileName); }

  TempFolder _folder;
  engine::Runtime _runtime;
  engine::LogCapture _log;
  SaveDataManager& _saveDataManager = *SaveDataManager::Instance();
};

}  // namespace larkmoor::testing
