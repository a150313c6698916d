#pragma once
/// Seconds since 1970 in the two ways the town counts them: TimeUtil with the local wall clock
/// read as if it were universal time, UnixTime with true universal time.
#include <chrono>
#include <cstdint>

namespace larkmoor {

using TimePoint = std::chrono::system_clock::time_point;

struct TimeUtil {
  /// Whole seconds from 1970-01-01 00:00:00 to `time`'s local wall-clock reading (the fraction
  /// dropped).
  static std::int64_t GetUnixTime(TimePoint time);
  /// The instant whose local wall-clock reading is 1970-01-01 00:00:00 plus `seconds`.
  static TimePoint GetDateTime(std::int64_t seconds);
};

struct UnixTime {
  /// Whole seconds since 1970-01-01 00:00:00 UTC.
  static std::int64_t ToUnixTime(TimePoint time);
  static TimePoint FromUnixTime(std::int64_t seconds);
};

/// The local offset from universal time at `time`, in seconds (east positive).
std::int64_t LocalOffsetSeconds(TimePoint time);

}  // namespace larkmoor
