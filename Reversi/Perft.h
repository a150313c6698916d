#pragma once
/// Move-generation node counts ("perft"), the golden check of the rules.
#include <cstdint>

#include "Reversi/Board.h"

namespace reversi {

/// The number of lines of `depth` plies from `board`. A forced pass counts as a ply; a finished
/// game counts as one line wherever it ends.
std::uint64_t Perft(const Board& board, int depth);

}  // namespace reversi
