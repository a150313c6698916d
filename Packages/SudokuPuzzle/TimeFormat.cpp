#include "Packages/SudokuPuzzle/TimeFormat.h"

#include <cmath>
#include <cstdio>

namespace sudokupuzzle {

std::string TimeFormat::FormatTimer(double seconds) {
  // Past this the display stops growing; a corrupt huge time must not overflow the cast.
  constexpr double MaxSeconds = 359999.0;  // 99:59:59
  if (!(seconds > 0)) seconds = 0;
  if (seconds > MaxSeconds) seconds = MaxSeconds;
  const auto total = static_cast<long>(std::floor(seconds));
  const long hours = total / 3600;
  const long minutes = (total / 60) % 60;
  const long secs = total % 60;
  char text[40];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", hours, minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, secs);
  }
  return text;
}

}  // namespace sudokupuzzle
