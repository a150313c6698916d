// gomoku-brain: the Gomoku computer player as a Gomocup brain on standard input and output.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "Tools/gomoku-brain/Protocol/BrainProtocol.h"
#include "Tools/line-input/LineInput.h"

int main(int argc, char** argv) {
  CLI::App app{"The Larkmoor Gomoku computer player, speaking the Gomocup protocol"};
  std::optional<std::uint32_t> seed;
  app.add_option("--seed", seed, "seed for the tie-breaking shuffle, for repeatable games");
  CLI11_PARSE(app, argc, argv);

  gomoku::BrainProtocol brain = seed ? gomoku::BrainProtocol(*seed) : gomoku::BrainProtocol();
  // The manager reads replies through a pipe: every line's replies go out at once.
  toolinput::ServeLines(
      std::cin, std::cout, [&](const std::string& line) { return brain.HandleLine(line); },
      [&] { return brain.Ended(); }, "ERROR a line longer than 1 MiB was ignored");
  return 0;
}
