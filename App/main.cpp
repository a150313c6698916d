// larkmoor: the game. Opens the window and starts at the boot scene; see --help.
#include <CLI/CLI.hpp>

#include "App/AppOptions.h"

int main(int argc, char** argv) {
  // The parser writes straight into these fields, so an option left out keeps its default from
  // AppOptions, such as 540 by 960 for the window.
  app::AppOptions options;
  CLI::App cli{"Larkmoor: dress a student, walk the town, play Reversi, Gomoku, Minesweeper and Sudoku."};
  // Adjacent string literals are joined here, so LARKMOOR_VERSION has to expand to a string
  // literal.
  cli.set_version_flag("--version", "larkmoor " LARKMOOR_VERSION);
  cli.add_flag("--headless", options.headless, "No window and no sound; fixed 1/30 s frames (for tests)");
  // Zero is accepted but -1 is refused, so running until quit is chosen by leaving the option out.
  cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--scene", options.scene, "Start in this scene (a path such as Larkmoor/Scenes/Title)");
  cli.add_option("--data-dir", options.dataDir, "Keep the save, preferences and log in this folder");
  cli.add_flag("--offline", options.offline, "Behave as if the network were unreachable");
  cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file when the run ends");
  cli.add_option("--script", options.script,
                 "Run this automation script (one command a line), then stop; - or a named pipe runs "
                 "lines as they arrive and answers each on standard output");
  cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(64, 8192));
  cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(64, 8192));
  // This macro returns from main itself on a parse error and for --help or --version, so RunGame
  // is not reached then.
  CLI11_PARSE(cli, argc, argv);
  return app::RunGame(options);
}
