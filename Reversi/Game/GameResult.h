#pragma once
/// How a match ended, as the match decides it and as the result window shows it.
#include <cstdint>
#include <string_view>

#include "Reversi/Game/ReversiGameSettings.h"

namespace reversi {

/// The outcome of a match.
enum class GameResult : std::int32_t { None = 0, BlackWin = 1, WhiteWin = 2, Tie = 3, YouWin = 4, CPUWin = 5 };

/// The result window's pictures.
enum class Result : std::int32_t { CPUWin = 0, WhiteWin = 1, BlackWin = 2, Tie = 3, YouWin = 4 };

/// The outcome from dark's disk balance at the end: against the computer it is told from the
/// person's side, between two people by colour; an even board is a tie.
GameResult DecideResult(int darkBalance, GamePlayMode mode);

/// The picture the window shows for an outcome (None shows the tie picture).
Result ToWindowResult(GameResult result);

/// "CPUWin", "WhiteWin", "BlackWin", "Tie", "YouWin"; std::out_of_range for any other value.
std::string_view ResultName(Result result);

}  // namespace reversi
