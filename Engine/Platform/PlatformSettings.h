#pragma once
/// What the platform layer knows about this run: the data folder, whether the network is
/// reachable, the system language, how web addresses are opened and where "now" comes from.
/// The application fills it from its command line; tests set what they need.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/RuntimeService.h"

namespace engine {

class PlatformSettings : public RuntimeService {
 public:
  std::filesystem::path dataFolder;
  bool headless = true;
  bool offline = false;
  /// Overrides the language read from the locale ("Japanese", "English", ...).
  std::optional<std::string> languageOverride;
  /// Opens an http(s) address; the default starts the desktop's opener without a shell. Tests
  /// replace it to see what would have been opened.
  std::function<bool(const std::string& url)> openUrl;
  /// Where the wall clock's "now" comes from; tests move days forward with it.
  std::function<std::chrono::system_clock::time_point()> now;

  /// The data folder, created on first use. Throws if it cannot be created.
  const std::filesystem::path& DataFolder();

  static PlatformSettings& Current();
};

/// The data folder for a run: `--data-dir`, else LARKMOOR_DATA_DIR, else $XDG_DATA_HOME/larkmoor,
/// else ~/.local/share/larkmoor.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& commandLine);

}  // namespace engine
