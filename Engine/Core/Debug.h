#pragma once
/// The log at three levels (information, warning, error). Console by default; the application
/// adds a file. Tests capture lines with LogCapture.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Replaces the logger the lines go to (the application's console and file logger).
  static void SetLogger(std::shared_ptr<spdlog::logger> logger);
  /// Console output on or off (tests keep it quiet unless a line is an error).
  static void SetConsoleLevel(LogLevel minimum);

  using Listener = std::function<void(LogLevel, std::string_view)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

/// Records every line logged while it exists, from any thread.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// A copy of the lines so far.
  std::vector<Line> Lines() const;
  bool Contains(LogLevel level, std::string_view text) const;
  bool ContainsText(std::string_view text) const;
  int Count(LogLevel level) const;
  /// Lines whose text is exactly `text`.
  int CountText(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<Line> _lines;
  int _id;
};

}  // namespace engine
