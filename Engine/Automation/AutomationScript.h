#pragma once
/// Plain-text automation: one command a line ("wait 30", "click Canvas/StartButton",
/// "stick 0 1 2.5", "key escape", "type Hana", "screenshot out.png", "expect-scene PATH",
/// "wait-seconds 1.5", "quit"); blank lines and lines starting with '#' are skipped.
#include <string>
#include <string_view>

#include "Engine/Automation/SceneDriver.h"

namespace engine {

/// Runs a script through a SceneDriver.
class AutomationScript {
 public:
  /// Runs every line in order; stops at `quit`. Throws AutomationError naming the line
  /// ("line 4: no active object named 'Start'") on an unknown command, bad arguments or a
  /// failed step.
  static void Run(SceneDriver& driver, std::string_view script);
  /// Reads and runs a script file; a file that cannot be read is an AutomationError too.
  static void RunFile(SceneDriver& driver, const std::string& path);
};

}  // namespace engine
