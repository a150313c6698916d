/*
 * Stores the time at which the game is left and logs the seconds since then on start and on
 * return. Save and getResumeTime share one key and one way of counting time, which is what makes
 * the subtraction valid.
 */
#include "Larkmoor/InGame/Reward/NotPlayingGameTime.h"

#include <charconv>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Larkmoor/InGame/Reward/TimeUtil.h"

namespace larkmoor {

std::int64_t NotPlayingGameTime::getResumeTime() {
  const std::string stored = engine::PlayerPrefs::GetString(ResumeKey, "0");
  std::int64_t then = 0;
  auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), then);
  // The whole text must be a number: "12a" parses as 12 but stops at the letter, so it is refused
  // and the 12 is overwritten.
  if (error != std::errc() || end != stored.data() + stored.size()) {
    engine::Debug::LogWarning("NotPlayingGameTime: the stored time \"" + stored + "\" is not a number; read as 0");
    then = 0;
  }
  if (then == -1) return 0;
  return TimeUtil::GetUnixTime(engine::Clock::Now()) - then;
}

void NotPlayingGameTime::Save() {
  engine::PlayerPrefs::SetString(ResumeKey, std::to_string(TimeUtil::GetUnixTime(engine::Clock::Now())));
}

void NotPlayingGameTime::Start() {
  engine::Debug::Log(std::to_string(getResumeTime()));
}

void NotPlayingGameTime::OnApplicationPause(bool paused) {
  if (paused) {
    Save();
  } else {
    engine::Debug::Log(std::to_string(getResumeTime()));
  }
}

}  // namespace larkmoor
