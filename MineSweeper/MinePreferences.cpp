/*
 * Keeps the best time and the play options in the engine's preference store, with no copy held
 * here, so each load asks the store again. Loads go through one helper that turns an exception
 * into the fallback and a warning. Saves go through another that turns it into an error log, a
 * notice to the player and a false result, so a std::exception from the store does not reach the
 * callers.
 */
#include "MineSweeper/MinePreferences.h"

#include <exception>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Shared/SaveFailureNotice.h"

namespace minesweeper {

namespace {

int ReadMinePreference(std::string_view key, int fallback) {
  try {
    return engine::PlayerPrefs::GetInt(std::string(key), fallback);
  } catch (const std::exception& error) {
    engine::Debug::LogWarning("Minesweeper: " + std::string(key) + " could not be read (" + error.what() + ")");
    return fallback;
  }
}

/// Runs the writes; on a failure logs it and tells the player what was not kept.
template <class Writes>
bool WriteMinePreferences(const char* what, const char* toldPlayer, Writes writes) {
  try {
    writes();
    return true;
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("Minesweeper: the ") + what + " could not be saved (" + error.what() + ")");
    shared::SaveFailureNotice::Show(std::string("Progress could not be saved: ") + toldPlayer);
    return false;
  }
}

}  // namespace

int MinePreferences::LoadBestTime() {
  // NoBestTime is also the fallback, so a failed read looks the same as no win yet. A stored -5
  // becomes 999999999, while 0 is kept.
  const int stored = ReadMinePreference(BestTimeKey, NoBestTime);
  // A negative time cannot have been played; it would stand as a best nobody can beat.
  return stored < 0 ? NoBestTime : stored;
}

bool MinePreferences::SaveBestTime(int milliseconds) {
  return WriteMinePreferences("best time", "your new best time was not stored.",
                              [milliseconds] { engine::PlayerPrefs::SetInt(std::string(BestTimeKey), milliseconds); });
}

PlayOptions MinePreferences::LoadOptions() {
  // The values fill PlayOptions by position, so this order must follow its fields: chording,
  // longPressFlag, keyboardPlay. Any number but 0 counts as on.
  return {ReadMinePreference(ChordingKey, 0) != 0, ReadMinePreference(LongPressFlagKey, 0) != 0,
          ReadMinePreference(KeyboardPlayKey, 0) != 0};
}

bool MinePreferences::SaveOptions(const PlayOptions& options) {
  return WriteMinePreferences("play options", "the options hold only until the game closes.", [&options] {
    engine::PlayerPrefs::SetInt(std::string(ChordingKey), options.chording ? 1 : 0);
    engine::PlayerPrefs::SetInt(std::string(LongPressFlagKey), options.longPressFlag ? 1 : 0);
    engine::PlayerPrefs::SetInt(std::string(KeyboardPlayKey), options.keyboardPlay ? 1 : 0);
  });
}

}  // namespace minesweeper
