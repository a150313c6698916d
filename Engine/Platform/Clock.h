#pragma once
/// The wall clock ("now" for daily bonuses, timers and launch counts), injectable through
/// PlatformSettings, and the date-time text form "yyyy/MM/dd HH:mm:ss" in local time.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

class Clock {
 public:
  static std::chrono::system_clock::time_point Now();
};

/// "yyyy/MM/dd HH:mm:ss" in local time.
std::string FormatDateTime(std::chrono::system_clock::time_point time);
/// Reads "yyyy/MM/dd HH:mm:ss" (local time); nullopt for anything else.
std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text);

}  // namespace engine
