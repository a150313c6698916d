#pragma once
#include <cstdint>

namespace gomoku {

/// The outcome of a match; once not None the match is over.
enum class GameResult : std::int32_t {
  None = 0,
  BlackWin = 1,
  WhiteWin = 2,
  Tie = 3,
};

}  // namespace gomoku
