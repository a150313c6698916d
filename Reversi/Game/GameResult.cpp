/*
 * Turns dark's final disk balance into an outcome worded for the mode, then into the window's
 * picture and that picture's name. The two enums number their members differently, so an outcome
 * has to go through ToWindowResult rather than a cast: 1 is BlackWin as a GameResult but WhiteWin
 * as a Result.
 */
#include "Reversi/Game/GameResult.h"

#include <stdexcept>
#include <string>

namespace reversi {

GameResult DecideResult(int darkBalance, GamePlayMode mode) {
  if (darkBalance == 0) return GameResult::Tie;
  const bool darkWon = darkBalance > 0;
  switch (mode) {
    case GamePlayMode::PlayerVSAI:
      return darkWon ? GameResult::YouWin : GameResult::CPUWin;
    case GamePlayMode::PlayerVSAI_PlayerWhite:
      return darkWon ? GameResult::CPUWin : GameResult::YouWin;
    // Leaves the switch for the colour wording below, which a mode value outside the enum also
    // gets.
    case GamePlayMode::PlayerVSPLayer:
      break;
  }
  return darkWon ? GameResult::BlackWin : GameResult::WhiteWin;
}

Result ToWindowResult(GameResult result) {
  switch (result) {
    case GameResult::BlackWin:
      return Result::BlackWin;
    case GameResult::WhiteWin:
      return Result::WhiteWin;
    case GameResult::YouWin:
      return Result::YouWin;
    case GameResult::CPUWin:
      return Result::CPUWin;
    case GameResult::None:
    case GameResult::Tie:
      break;
  }
  return Result::Tie;
}

std::string_view ResultName(Result result) {
  switch (result) {
    case Result::CPUWin:
      return "CPUWin";
    case Result::WhiteWin:
      return "WhiteWin";
    case Result::BlackWin:
      return "BlackWin";
    case Result::Tie:
      return "Tie";
    case Result::YouWin:
      return "YouWin";
  }
  // Each enumerator has returned above, so this is reached just by a number cast to Result, such
  // as 5.
  throw std::out_of_range("Reversi result window has no picture for result " +
                          std::to_string(static_cast<int>(result)));
}

}  // namespace reversi
