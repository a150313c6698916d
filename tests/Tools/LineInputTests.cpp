/*
 * Checks the reading of lines with a length limit, first through ReadLine alone and then through
 * ServeLines with two engine protocols behind it. ServeLines passes each line to a handler, writes
 * the replies and stops once its second callback reports the end. An overlong line never reaches
 * the handler and is answered with the given error text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Tools/gomoku-brain/Protocol/BrainProtocol.h"
#include "Tools/line-input/LineInput.h"
#include "Tools/reversi-engine/Protocol/NBoardSession.h"

namespace toolinput {
namespace {

TEST(LineInput, LinesComeWithoutTheirEndsAndAnOverlongOneIsDroppedWhole) {
  // The last line has exactly 16 characters, the limit used below, and is still accepted, even
  // without a line end. The line of 40 is not.
  std::istringstream in("set depth 3\r\nping 1\n" + std::string(40, 'x') + "\n\nlast without end");
  std::vector<std::pair<LineRead, std::string>> read;
  std::string line;
  for (LineRead result; (result = ReadLine(in, line, 16)) != LineRead::End;) {
    read.emplace_back(result, line);
    EXPECT_LE(line.capacity(), 64u) << "never holds more than the limit";
  }
  const std::vector<std::pair<LineRead, std::string>> expected{{LineRead::Line, "set depth 3"},
                                                               {LineRead::Line, "ping 1"},
                                                               {LineRead::TooLong, ""},
                                                               {LineRead::Line, ""},
                                                               {LineRead::Line, "last without end"}};
  EXPECT_EQ(read, expected);
}

// Both engines answer a line over a mebibyte with an error of their protocol that does not
// repeat it, and go on with the next line.
TEST(LineInput, TheEnginesRefuseAnOverlongLineWithoutEchoingIt) {
  // Exceeds the limit by 18 bytes: 8 from the prefix and 10 more.
  const std::string huge = "unknown-" + std::string(MaxLineBytes + 10, 'q');
  {
    reversi::nboard::NBoardSession session;
    std::istringstream in(huge + "\nping 7\nquit\n");
    std::ostringstream out;
    ServeLines(
        in, out, [&](const std::string& line) { return session.Handle(line); }, [&] { return session.Finished(); },
        "status error: a line longer than 1 MiB was ignored");
    // Finding the text at position 0 means that the output starts with it. What follows is left
    // open, and the size check below rules out an echo of the long line.
    EXPECT_EQ(out.str().rfind("status error: a line longer than 1 MiB was ignored\npong 7\n", 0), 0u) << out.str();
    EXPECT_LT(out.str().size(), 200u);
  }
  {
    gomoku::BrainProtocol brain(1);
    std::istringstream in(huge + "\nSTART 15\nEND\n");
    std::ostringstream out;
    ServeLines(
        in, out, [&](const std::string& line) { return brain.HandleLine(line); }, [&] { return brain.Ended(); },
        "ERROR a line longer than 1 MiB was ignored");
    // The whole output is compared here, so END must add no reply.
    EXPECT_EQ(out.str(), "ERROR a line longer than 1 MiB was ignored\nOK\n");
  }
}

}  // namespace
}  // namespace toolinput
