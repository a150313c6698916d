#pragma once
/// Plain-text automation: one command a line ("wait 30", "click Canvas/StartButton",
/// "click-at 270 120", "stick 0 1 2.5", "walk-to QuestSpot_Gym", "wait-until Player 5",
/// "key escape", "type Hana", "dump state.json", "screenshot out.png", "expect-scene PATH",
/// "wait-seconds 1.5", "quit"); blank lines and lines starting with '#' are skipped.
/// docs/PLAYING-FROM-OUTSIDE.md lists every command.
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "Engine/Automation/SceneDriver.h"

namespace engine {

/// Receives what a script prints (`dump -`, and the answers of a piped script), one line at a
/// time without its line break; it should write the line out at once.
using ScriptOutput = std::function<void(std::string_view line)>;

/// Runs a script through a SceneDriver.
class AutomationScript {
 public:
  /// Lines on standard output, flushed one by one.
  static ScriptOutput StandardOutput();

  /// Runs every line in order; stops at `quit`. Throws AutomationError naming the line
  /// ("line 4: no active object named 'Start'") on an unknown command, bad arguments or a
  /// failed step.
  static void Run(SceneDriver& driver, std::string_view script, const ScriptOutput& output = StandardOutput());
  /// Reads and runs a script file; a file that cannot be read (missing, a directory, a device)
  /// is an AutomationError too.
  static void RunFile(SceneDriver& driver, const std::string& path, const ScriptOutput& output = StandardOutput());
  /// Runs each line as soon as it is read from `in` and answers it with "ok N" or
  /// "error N: message" (N counts every line read, blank ones too). A failed step does not end the
  /// run; `quit`, a quit the game asks for, or the end of the input does.
  static void RunInteractive(SceneDriver& driver, std::istream& in, const ScriptOutput& output);
  /// Whether `path` names a pipe, whose lines are run as they arrive (RunInteractive).
  static bool IsPipe(const std::string& path);
};

}  // namespace engine
