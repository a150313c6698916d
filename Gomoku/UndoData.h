#pragma once
#include <cstdint>

namespace gomoku {

/// One placed stone of the move history. z is the colour, 0 for black and 1 for white (not a
/// GomokuNote value: the suspend record stores it this way).
struct UndoData {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  constexpr bool IsBlack() const { return z == 0; }
  friend constexpr bool operator==(const UndoData&, const UndoData&) = default;
};

}  // namespace gomoku
