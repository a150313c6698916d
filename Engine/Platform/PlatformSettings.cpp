/*
 * Chooses the folder for the game's data, creates it when needed and gives access to the current
 * runtime's settings.
 */
#include "Engine/Platform/PlatformSettings.h"

#include <cstdlib>
#include <stdexcept>

#include "Engine/Core/Runtime.h"

namespace engine {

const std::filesystem::path& PlatformSettings::DataFolder() {
  // Resolved once and then kept, so later environment changes have no effect. Creation is repeated
  // on each call and accepts an existing folder.
  if (dataFolder.empty()) dataFolder = ResolveDataFolder(std::nullopt);
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) throw std::runtime_error("Cannot create the data folder " + dataFolder.string() + ": " + error.message());
  return dataFolder;
}

PlatformSettings& PlatformSettings::Current() { return Runtime::Current().GetService<PlatformSettings>(); }

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLine) {
  // Empty values count as unset all the way down. Without HOME the path is relative to the working
  // directory.
  if (commandLine && !commandLine->empty()) return *commandLine;
  if (const char* fromEnvironment = std::getenv("LARKMOOR_DATA_DIR"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "larkmoor";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "larkmoor";
}

}  // namespace engine
