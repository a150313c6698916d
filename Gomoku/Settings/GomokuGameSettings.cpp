/*
 * Resets the next match's choices and keeps the two extras in step with the preference store, read
 * in Awake and written on each set.
 */
#include "Gomoku/Settings/GomokuGameSettings.h"

#include "Engine/Platform/PlayerPrefs.h"

namespace gomoku {

void GomokuGameSettings::Initialize() {
  _gameMod = gomoku::GameMod::Single;
  _level = 1;
  _playerIsBlack = true;
  _isBlackTurn = true;
}

void GomokuGameSettings::Awake() {
  // Just a stored 1 counts as on.
  _showHint = engine::PlayerPrefs::GetInt(ShowHintKey, 0) == 1;
  _keyboardPlay = engine::PlayerPrefs::GetInt(KeyboardPlayKey, 0) == 1;
}

void GomokuGameSettings::SetShowHint(bool on) {
  _showHint = on;
  engine::PlayerPrefs::SetInt(ShowHintKey, on ? 1 : 0);
}

void GomokuGameSettings::SetKeyboardPlay(bool on) {
  _keyboardPlay = on;
  engine::PlayerPrefs::SetInt(KeyboardPlayKey, on ? 1 : 0);
}

}  // namespace gomoku
