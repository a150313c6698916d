// reversi-engine: the Larkmoor computer player behind the NBoard protocol on stdin and stdout.
#include <iostream>
#include <string>

#include "Tools/line-input/LineInput.h"
#include "Tools/reversi-engine/Protocol/NBoardSession.h"

int main() {
  std::ios::sync_with_stdio(false);
  reversi::nboard::NBoardSession session;
  toolinput::ServeLines(
      std::cin, std::cout, [&](const std::string& line) { return session.Handle(line); },
      [&] { return session.Finished(); }, "status error: a line longer than 1 MiB was ignored");
  return 0;
}
