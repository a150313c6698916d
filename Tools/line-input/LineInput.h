#pragma once
/// The line loop of the engine tools (the NBoard and Gomocup players): commands arrive one per
/// line on standard input from a program we do not control, so a line is never kept whole
/// beyond a limit and never echoed back.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace toolinput {

/// Far beyond any command of either protocol (a whole game record is a few kilobytes).
inline constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

enum class LineRead { Line, TooLong, End };

/// Reads one line into `line` (without its "\n" or "\r\n"). A line longer than `maxBytes` is
/// read to its end and dropped: TooLong, with `line` empty. End when nothing is left.
inline LineRead ReadLine(std::istream& in, std::string& line, std::size_t maxBytes = MaxLineBytes) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  bool tooLong = false;
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) return LineRead::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (tooLong) continue;
    if (line.size() == maxBytes) {
      tooLong = true;
      std::string().swap(line);
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
  if (tooLong) return LineRead::TooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::Line;
}

/// Answers `in` line by line until it ends or `finished()`: the reply lines of `handle(line)`
/// go to `out`, flushed after each line; a line over the limit is answered with `tooLong`.
template <class Handle, class Finished>
void ServeLines(std::istream& in, std::ostream& out, Handle handle, Finished finished, const std::string& tooLong,
                std::size_t maxBytes = MaxLineBytes) {
  std::string line;
  while (!finished()) {
    const LineRead read = ReadLine(in, line, maxBytes);
    if (read == LineRead::End) break;
    if (read == LineRead::TooLong) {
      out << tooLong << '\n';
    } else {
      for (const std::string& reply : handle(line)) out << reply << '\n';
    }
    out.flush();
  }
}

}  // namespace toolinput
