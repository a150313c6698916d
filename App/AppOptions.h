#pragma once
/// What the command line asked of this run.
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  int frames = -1;                  // stop after this many frames; -1 runs until quit
  std::optional<std::string> scene;  // start in this scene instead of the boot scene
  std::optional<std::string> dataDir;
  bool offline = false;
  std::optional<std::string> screenshot;  // write the last frame here
  std::optional<std::string> script;      // automation script to run
  int width = 540;
  int height = 960;
};

/// Runs the game; returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
