#include "Engine/Automation/AutomationScript.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "Engine/Core/Debug.h"

namespace engine {
namespace {

std::string Trim(std::string_view s) {
  const size_t start = s.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  const size_t end = s.find_last_not_of(" \t\r");
  return std::string(s.substr(start, end - start + 1));
}

template <class T>
T Number(const std::string& text, const char* what) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) throw AutomationError(std::string("'") + text + "' is not " + what);
  return value;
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

// Returns false for `quit`.
bool RunLine(SceneDriver& driver, const std::string& command, const std::string& rest) {
  const auto words = Words(rest);
  if (command == "wait") {
    Expect(words, 1, "wait FRAMES");
    const int frames = Number<int>(words[0], "a frame count");
    if (frames < 0) throw AutomationError("a frame count cannot be negative");
    driver.StepFrames(frames);
  } else if (command == "wait-seconds") {
    Expect(words, 1, "wait-seconds SECONDS");
    const double seconds = Number<double>(words[0], "a number of seconds");
    if (seconds < 0) throw AutomationError("seconds cannot be negative");
    driver.StepSeconds(seconds);
  } else if (command == "click") {
    if (rest.empty()) throw AutomationError("usage: click NAME-OR-PATH");
    driver.Click(rest);
  } else if (command == "stick") {
    Expect(words, 3, "stick X Y SECONDS");
    const float x = Number<float>(words[0], "a stick value"), y = Number<float>(words[1], "a stick value");
    const double seconds = Number<double>(words[2], "a number of seconds");
    if (x < -1 || x > 1 || y < -1 || y > 1) throw AutomationError("stick values must lie in -1..1");
    if (seconds < 0) throw AutomationError("seconds cannot be negative");
    driver.Stick(x, y, seconds);
  } else if (command == "key") {
    Expect(words, 1, "key NAME");
    driver.Key(words[0]);
  } else if (command == "type") {
    driver.Type(rest);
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

}  // namespace

void AutomationScript::Run(SceneDriver& driver, std::string_view script) {
  std::istringstream in{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    const size_t space = text.find_first_of(" \t");
    const std::string command = text.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : Trim(text.substr(space + 1));
    try {
      if (!RunLine(driver, command, rest)) return;
    } catch (const AutomationError& e) {
      throw AutomationError("line " + std::to_string(number) + ": " + e.what());
    }
  }
}

void AutomationScript::RunFile(SceneDriver& driver, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw AutomationError("cannot read the script " + path);
  std::stringstream text;
  text << file.rdbuf();
  Run(driver, text.str());
}

}  // namespace engine
