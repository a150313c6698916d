#pragma once
/// The play time of one Minesweeper game: milliseconds since its start, with every paused span
/// left out, and its "mm:ss" form.
#include <cstdint>
#include <string>

namespace minesweeper {

/// Measures against a clock the caller reads (milliseconds), so the game screen can feed it the
/// frame clock and tests any numbers they like.
class PlayTimer {
 public:
  /// Starts from nothing at `nowMs`, not paused.
  void Start(std::int64_t nowMs);
  /// Notes the start of a pause; a second Pause before Resume changes nothing.
  void Pause(std::int64_t nowMs);
  /// Adds the time since the pause to the paused total; nothing when not paused.
  void Resume(std::int64_t nowMs);
  bool IsPaused() const { return _paused; }

  /// The play time at `nowMs`: milliseconds since the start less the paused total (and less the
  /// running pause, so it stands still while paused). Never negative.
  int Measure(std::int64_t nowMs) const;
  /// Total milliseconds spent in finished pauses.
  std::int64_t PauseTime() const { return _pauseTime; }

 private:
  std::int64_t _timeStart = 0;
  std::int64_t _timeOnPause = 0;
  std::int64_t _pauseTime = 0;
  bool _paused = false;
};

/// "mm:ss" from milliseconds: whole minutes (not wrapped at 100) and the seconds within them.
std::string FormatPlayTime(int milliseconds);

}  // namespace minesweeper
