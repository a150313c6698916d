#pragma once
/// Mine laying draws from the running game's own seedable random numbers.
#include "MineSweeper/MineRandom.h"

namespace minesweeper {

/// Draws through engine::Random, so seeding the runtime repeats the board.
class EngineMineRandom final : public IMineRandom {
 public:
  float Value() override;
  int Range(int min, int maxExclusive) override;
};

}  // namespace minesweeper
