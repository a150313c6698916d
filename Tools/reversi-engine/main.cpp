// reversi-engine: the Larkmoor computer player behind the NBoard protocol on stdin and stdout.
#include <iostream>
#include <string>

#include "Tools/reversi-engine/Protocol/NBoardSession.h"

int main() {
  std::ios::sync_with_stdio(false);
  reversi::nboard::NBoardSession session;
  std::string line;
  while (!session.Finished() && std::getline(std::cin, line)) {
    for (const std::string& reply : session.Handle(line)) std::cout << reply << '\n';
    std::cout.flush();
  }
  return 0;
}
