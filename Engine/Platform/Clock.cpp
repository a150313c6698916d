/*
 * Supplies the current time, from the settings' hook if one is set, and converts times to and from
 * local-time text. Both conversions use the same field order and whole seconds, so a round trip
 * drops fractions.
 */
#include "Engine/Platform/Clock.h"

#include <cstdio>
#include <ctime>

#include "Engine/Platform/PlatformSettings.h"

namespace engine {

std::chrono::system_clock::time_point Clock::Now() {
  auto& settings = PlatformSettings::Current();
  return settings.now ? settings.now() : std::chrono::system_clock::now();
}

std::string FormatDateTime(std::chrono::system_clock::time_point time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[96];
  // tm counts years from 1900 and months from 0, so March 2024 is held as 124 and 2.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::optional<std::chrono::system_clock::time_point> ParseDateTime(const std::string& text) {
  std::tm local{};
  int consumed = 0;
  // %n is not counted among the six fields; comparing its position with the length rejects
  // trailing text.
  if (std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
      consumed != static_cast<int>(text.size())) {
    return std::nullopt;
  }
  if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
      local.tm_min > 59 || local.tm_sec > 60) {
    return std::nullopt;
  }
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  // -1 lets mktime work out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  if (seconds == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace engine
