/*
 * Works out play time by subtracting times the caller passes in: Start sets the origin, Resume
 * adds each finished pause to a total, and Measure takes that total off.
 */
#include "MineSweeper/PlayTimer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace minesweeper {

void PlayTimer::Start(std::int64_t nowMs) {
  _timeStart = nowMs;
  _timeOnPause = nowMs;
  _pauseTime = 0;
  _paused = false;
}

void PlayTimer::Pause(std::int64_t nowMs) {
  if (_paused) return;
  _timeOnPause = nowMs;
  _paused = true;
}

void PlayTimer::Resume(std::int64_t nowMs) {
  if (!_paused) return;
  // A clock that steps back during a pause adds 0 rather than shrinking the total.
  _pauseTime += std::max<std::int64_t>(0, nowMs - _timeOnPause);
  _paused = false;
}

int PlayTimer::Measure(std::int64_t nowMs) const {
  const std::int64_t until = _paused ? _timeOnPause : nowMs;
  // Started at 1000, paused at 4000 and resumed at 6000, a reading at 9000 gives 8000 - 2000 =
  // 6000.
  const std::int64_t played = until - _timeStart - _pauseTime;
  return static_cast<int>(std::clamp<std::int64_t>(played, 0, std::numeric_limits<int>::max()));
}

std::string FormatPlayTime(int milliseconds) {
  const int clamped = std::max(milliseconds, 0);
  const int minutes = clamped / 60000;
  // 125000 ms gives 2 minutes and 125 - 120 = 5 seconds, shown as "02:05".
  const int seconds = clamped / 1000 - minutes * 60;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

}  // namespace minesweeper
