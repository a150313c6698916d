/*
 * Turns lines of text into calls on a SceneDriver. Run, RunFile and RunInteractive feed their
 * lines to RunText, which drops blanks and comments, splits off the first word and passes the rest
 * to RunLine, where the command is chosen and its arguments are checked. Failures travel up as
 * AutomationError: Run adds the line number and rethrows, while RunInteractive turns them into an
 * answer and reads on. A false result travels up the same way and means `quit`.
 */
#include "Engine/Automation/AutomationScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "Engine/Core/Debug.h"

namespace engine {
namespace {

// std::getline removes only the "\n", so a script with Windows line ends leaves a "\r" that would
// otherwise become part of a name. Text of nothing but blanks gives an empty string.
std::string Trim(std::string_view s) {
  const size_t start = s.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  const size_t end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(start, end - start + 1));
}

// The whole text must be one number: "12" parses as an int, but "1.5" stops at the point and "12 "
// at the blank, and both give nullopt. std::from_chars also takes no leading "+". It does read
// "nan" and "inf" as floating-point values, so those are turned away separately, and callers can
// rely on their range comparisons.
template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <class T>
T Number(const std::string& text, const char* what) {
  const std::optional<T> value = Parse<T>(text);
  if (!value) throw AutomationError("'" + text + "' is not " + what);
  return *value;
}

// Checks the spelling only; the sign and the one-hour limit are left to SceneDriver::FramesFor.
double Seconds(const std::string& text) {
  return Number<double>(text, "a number of seconds");
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

void Expect(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() != count) throw AutomationError(std::string("usage: ") + usage);
}

// Whether a word is meant as a number (a time), even a bad one such as "nan" or "1e999".
bool LooksNumeric(std::string word) {
  if (word.empty()) return false;
  // The first character decides, so a mistyped time such as "5s" fails later in Seconds instead of
  // passing for part of a name.
  if (std::string("0123456789.-+").find(word.front()) != std::string::npos) return true;
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "nan" || word == "inf" || word == "infinity";
}

/// "NAME [SECONDS]": a last word that is a number is the time, the rest is the name.
std::string NameAndSeconds(const std::string& rest, double& seconds, const char* usage) {
  // "Player 5" gives the name "Player" and 5 seconds. "Big Door" stays whole and leaves `seconds`
  // at the caller's default, and a lone "5" is a name because no blank comes before it. `rest`
  // arrives trimmed, so the part before the blank cannot be empty.
  const size_t space = rest.find_last_of(" \t");
  if (space != std::string::npos && LooksNumeric(rest.substr(space + 1))) {
    seconds = Seconds(rest.substr(space + 1));
    return Trim(rest.substr(0, space));
  }
  if (rest.empty()) throw AutomationError(std::string("usage: ") + usage);
  return rest;
}

void WriteDump(SceneDriver& driver, const std::string& target, const ScriptOutput& output) {
  // Taken before the file is opened, so a dump that throws does not truncate an existing file.
  const std::string dump = driver.Dump();
  if (target == "-") {
    output(dump);
    return;
  }
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file << dump << '\n';
  // Writes are buffered: without the flush, a full disk would show only in the destructor, which
  // reports nothing. A failed open is caught here too.
  if (!file.flush()) throw AutomationError("cannot write the dump to " + target);
}

// Returns false for `quit`.
bool RunLine(SceneDriver& driver, const std::string& command, const std::string& rest, const ScriptOutput& output) {
  // Commands with a fixed number of arguments read `words`; those that take a name, a path or free
  // text read `rest`, which keeps the blanks inside it.
  const auto words = Words(rest);
  if (command == "wait") {
    Expect(words, 1, "wait FRAMES");
    const int frames = Number<int>(words[0], "a frame count");
    if (frames < 0) throw AutomationError("a frame count cannot be negative");
    // StepFrames checks no limit itself, so it is applied here: 3600 s x 30 frames is 108000
    // frames.
    if (frames > SceneDriver::MaxStepSeconds * 30) throw AutomationError("a step may take an hour at most");
    driver.StepFrames(frames);
  } else if (command == "wait-seconds") {
    Expect(words, 1, "wait-seconds SECONDS");
    driver.StepSeconds(Seconds(words[0]));
  } else if (command == "click") {
    if (rest.empty()) throw AutomationError("usage: click NAME-OR-PATH");
    driver.Click(rest);
  } else if (command == "click-at") {
    Expect(words, 2, "click-at X Y");
    driver.ClickAt({Number<float>(words[0], "a screen coordinate"), Number<float>(words[1], "a screen coordinate")});
  } else if (command == "stick") {
    Expect(words, 3, "stick X Y SECONDS");
    const float x = Number<float>(words[0], "a stick value"), y = Number<float>(words[1], "a stick value");
    if (x < -1 || x > 1 || y < -1 || y > 1) throw AutomationError("stick values must lie in -1..1");
    driver.Stick(x, y, Seconds(words[2]));
  } else if (command == "walk-to") {
    double seconds = 60;
    const std::string target = NameAndSeconds(rest, seconds, "walk-to NAME-OR-PATH [SECONDS]");
    driver.WalkTo(target, seconds);
  } else if (command == "wait-until") {
    double seconds = 10;
    const std::string target = NameAndSeconds(rest, seconds, "wait-until NAME-OR-PATH [SECONDS]");
    driver.WaitUntil(target, seconds);
  } else if (command == "key") {
    Expect(words, 1, "key NAME");
    driver.Key(words[0]);
  } else if (command == "type") {
    driver.Type(rest);
  } else if (command == "dump") {
    if (rest.empty()) throw AutomationError("usage: dump FILE (or - for standard output)");
    WriteDump(driver, rest, output);
  } else if (command == "screenshot") {
    if (rest.empty()) throw AutomationError("usage: screenshot FILE");
    if (!driver.Screenshot(rest)) Debug::LogWarning("screenshot " + rest + " skipped: nothing is drawn (headless)");
  } else if (command == "expect-scene") {
    if (rest.empty()) throw AutomationError("usage: expect-scene PATH");
    driver.ExpectScene(rest);
  } else if (command == "quit") {
    driver.Quit();
    return false;
  } else {
    throw AutomationError("unknown command '" + command + "'");
  }
  return true;
}

// Runs one line of a script; false once it was `quit`. Errors of the game itself (an exception
// out of a frame) count as the line failing.
bool RunText(SceneDriver& driver, const std::string& line, const ScriptOutput& output) {
  const std::string text = Trim(line);
  if (text.empty() || text.front() == '#') return true;
  const size_t space = text.find_first_of(" \t");
  const std::string command = text.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trim(text.substr(space + 1));
  try {
    return RunLine(driver, command, rest, output);
  } catch (const AutomationError&) {
    throw;
  } catch (const std::exception& e) {
    // Run and RunInteractive catch AutomationError alone, so without this conversion an exception
    // out of a frame would lose its line number in Run and end an interactive session.
    throw AutomationError(e.what());
  }
}

}  // namespace

ScriptOutput AutomationScript::StandardOutput() {
  return [](std::string_view line) { std::cout << line << std::endl; };
}

void AutomationScript::Run(SceneDriver& driver, std::string_view script, const ScriptOutput& output) {
  std::istringstream in{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    try {
      if (!RunText(driver, line, output)) return;
    } catch (const AutomationError& e) {
      throw AutomationError("line " + std::to_string(number) + ": " + e.what());
    }
  }
}

void AutomationScript::RunFile(SceneDriver& driver, const std::string& path, const ScriptOutput& output) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status))
    throw AutomationError("cannot read the script " + path + ": no such file");
  if (std::filesystem::is_directory(status)) throw AutomationError("the script " + path + " is a directory");
  // A device (/dev/zero, a terminal) is no script: reading it may never end.
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status)) {
    throw AutomationError("the script " + path + " is not a file");
  }
  std::ifstream file(path);
  if (!file) throw AutomationError("cannot read the script " + path);
  std::stringstream text;
  // Reads to the end before the first command runs; for a pipe, that is until its writers close
  // it. An empty file sets the fail bit of `text`, but str() is still empty and Run does nothing.
  text << file.rdbuf();
  Run(driver, text.str(), output);
}

void AutomationScript::RunInteractive(SceneDriver& driver, std::istream& in, const ScriptOutput& output) {
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    bool more = true;
    std::string answer = "ok " + std::to_string(number);
    try {
      more = RunText(driver, line, output);
    } catch (const AutomationError& e) {
      answer = "error " + std::to_string(number) + ": " + e.what();
    }
    // The answer follows whatever the line printed, so the text of `dump -` comes before its "ok
    // N". It is also sent before the check for a quit, so the line that ends the game is still
    // answered.
    output(answer);
    if (!more || driver.QuitRequested()) return;
  }
  // The end of the input ends the game as `quit` does.
  driver.Quit();
}

bool AutomationScript::IsPipe(const std::string& path) {
  // A path that cannot be examined, such as a missing one, gives false rather than an exception.
  std::error_code error;
  return std::filesystem::is_fifo(std::filesystem::status(path, error));
}

}  // namespace engine
