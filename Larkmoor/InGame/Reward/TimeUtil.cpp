#include "Larkmoor/InGame/Reward/TimeUtil.h"

#include <ctime>

namespace larkmoor {

std::int64_t LocalOffsetSeconds(TimePoint time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

std::int64_t UnixTime::ToUnixTime(TimePoint time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

TimePoint UnixTime::FromUnixTime(std::int64_t seconds) {
  return TimePoint(std::chrono::seconds(seconds));
}

std::int64_t TimeUtil::GetUnixTime(TimePoint time) {
  return UnixTime::ToUnixTime(time) + LocalOffsetSeconds(time);
}

TimePoint TimeUtil::GetDateTime(std::int64_t seconds) {
  // The offset that applies at the instant itself: a first guess with the offset at the reading
  // taken as universal time, then once more with the offset at the guess.
  const TimePoint guess = UnixTime::FromUnixTime(seconds - LocalOffsetSeconds(UnixTime::FromUnixTime(seconds)));
  return UnixTime::FromUnixTime(seconds - LocalOffsetSeconds(guess));
}

}  // namespace larkmoor
