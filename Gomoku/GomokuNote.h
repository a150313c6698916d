#pragma once
#include <cstdint>

namespace gomoku {

/// The content of one point of the Gomoku board.
enum class GomokuNote : std::int32_t {
  None = 0,
  Black = 1,
  White = 2,
};

/// The stone of the given side.
constexpr GomokuNote NoteOf(bool isBlack) { return isBlack ? GomokuNote::Black : GomokuNote::White; }

}  // namespace gomoku
