#include "MineSweeper/MineRandom.h"

#include <stdexcept>

namespace minesweeper {

float SeededMineRandom::Value() {
  return static_cast<float>(static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max()));
}

int SeededMineRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) {
    throw std::invalid_argument("Range needs min < maxExclusive");
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the result uniform enough for boards of a few dozen cells without a loop.
  const auto scaled = (static_cast<std::uint64_t>(_engine()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(scaled));
}

}  // namespace minesweeper
