/*
 * Moves the volumes and extras between memory and the preference store, catching standard
 * exceptions on both paths so that a failing store does not stop the game.
 */
#include "Reversi/Game/ReversiPreferences.h"

#include <exception>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Shared/SaveFailureNotice.h"

namespace reversi {

using engine::PlayerPrefs;

ReversiOptions ReversiPreferences::LoadOptions() {
  ReversiOptions options;
  try {
    // A key that is not stored reads as 0, hence off; a stored value other than 0 counts as on.
    options.lastMoveMarker = PlayerPrefs::GetInt(LastMoveMarkerKey, 0) != 0;
    options.bestMoveHint = PlayerPrefs::GetInt(BestMoveHintKey, 0) != 0;
    options.keyboardPlay = PlayerPrefs::GetInt(KeyboardPlayKey, 0) != 0;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Reversi options could not be read, all are off: ") + e.what());
    // Returns a fresh set, so flags read before the failure are dropped too.
    return {};
  }
  return options;
}

bool ReversiPreferences::SaveSoundSetting(float bgmVolume, float seVolume, const ReversiOptions& options) {
  try {
    // A throw skips the writes after it, and those already made are not undone here.
    PlayerPrefs::SetFloat(BGMVolumeKey, bgmVolume);
    PlayerPrefs::SetFloat(SEVolumeKey, seVolume);
    PlayerPrefs::SetInt(LastMoveMarkerKey, options.lastMoveMarker ? 1 : 0);
    PlayerPrefs::SetInt(BestMoveHintKey, options.bestMoveHint ? 1 : 0);
    PlayerPrefs::SetInt(KeyboardPlayKey, options.keyboardPlay ? 1 : 0);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Reversi sound settings could not be saved: ") + e.what());
    shared::SaveFailureNotice::Show(
        "Your sound settings could not be saved. They stay as you set them until the game closes.");
    return false;
  }
  return true;
}

}  // namespace reversi
