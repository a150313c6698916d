/*
 * Resets the choices for the next match and loads its extras once, on first request.
 */
#include "Reversi/Game/ReversiGameSettings.h"

namespace reversi {

void ReversiGameSettings::Initialize() {
  // GameMode, IsContinue and the loaded extras keep their values.
  GameMod = ::reversi::GameMod::Single;
  Level = 1;
  PlayerIsBlack = true;
  IsBlackTurn = true;
}

ReversiOptions& ReversiGameSettings::Options() {
  if (!_optionsLoaded) {
    _options = ReversiPreferences::LoadOptions();
    _optionsLoaded = true;
  }
  return _options;
}

}  // namespace reversi
