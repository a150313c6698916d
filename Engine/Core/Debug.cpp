/*
 * Sends each log line to one process-wide spdlog logger and to the registered listeners. Logging
 * calls meet in Write, which takes the shared state's mutex to log and copy the listener list,
 * then calls the copies with the mutex released. LogCapture is such a listener: it stores lines
 * under its own mutex between construction and destruction, and its queries read that store.
 */
#include "Engine/Core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// The log is the one process-wide facility: lines from any runtime (and from worker threads)
// go to the same place.
struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::vector<std::pair<int, Debug::Listener>> listeners;
  int lastId = 0;
};

// Built on the first call, so logging works even during static initialisation. It takes no lock
// itself; callers lock the mutex before touching the fields.
LogState& State() {
  static LogState state;
  return state;
}

// spdlog registers this logger by name and refuses a second one with the same name, so callers
// create it only when no logger is set, holding the mutex.
std::shared_ptr<spdlog::logger> DefaultLogger() {
  auto logger = spdlog::stderr_color_mt("larkmoor-default");
  logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  return logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    if (!state.logger) state.logger = DefaultLogger();
    // The text is passed as an argument, not as the format, so braces in a message are printed as
    // they are.
    state.logger->log(ToSpd(level), "{}", text);
    for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
  }
  // The mutex is not recursive: calling listeners outside the lock lets one log, add or remove
  // listeners without deadlocking.
  for (auto& listener : listeners) listener(level, text);
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::SetLogger(std::shared_ptr<spdlog::logger> logger) {
  std::lock_guard lock(State().mutex);
  State().logger = std::move(logger);
}

// The level belongs to the current logger, so a later SetLogger brings its own. Listeners still
// get lines below the minimum.
void Debug::SetConsoleLevel(LogLevel minimum) {
  std::lock_guard lock(State().mutex);
  if (!State().logger) State().logger = DefaultLogger();
  State().logger->set_level(ToSpd(minimum));
}

int Debug::AddListener(Listener listener) {
  std::lock_guard lock(State().mutex);
  // Ids count up from 1 and are not reused after removal.
  int id = ++State().lastId;
  State().listeners.emplace_back(id, std::move(listener));
  return id;
}

void Debug::RemoveListener(int id) {
  std::lock_guard lock(State().mutex);
  std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
  _id = Debug::AddListener([this](LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    // The text is copied because the view need not outlive the call.
    _lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Debug::RemoveListener(_id); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(_mutex);
  return _lines;
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

int LogCapture::CountText(std::string_view text) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(
      std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& line) { return line.level == level && line.text == text; });
}

// Matches part of a line, where CountText needs the whole: "Load" is found in "Loaded" here but
// not counted there.
bool LogCapture::ContainsText(std::string_view text) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                        [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine
